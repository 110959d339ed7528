// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Build-time tool: renders the SVG drawings of assets/ at the sizes the windows use, at 1x and
// 2x, so that the program itself carries no SVG renderer.
//   artgen SVG_FOLDER OUT_FOLDER NAME:WIDTHxHEIGHT...
// writes OUT_FOLDER/NAME_WIDTHxHEIGHT.pixels and NAME_WIDTHxHEIGHT@2x.pixels for each drawing,
// pixels as the program draws them. The resource compiler packs them with zstd, which the
// program unpacks ten times faster than it decodes a PNG. Run it with QT_QPA_PLATFORM=offscreen:
// the text in the drawings needs Qt's fonts.
#include "kit/artwork.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "artgen: error: %s\n", qUtf8Printable(message));
    return 1;
}

QImage render(QSvgRenderer &renderer, QSize size, int ratio)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

bool opaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 255)
                return false;
    }
    return true;
}

// An opaque picture is stored without alpha, so that drawing it is a plain copy.
bool save(QImage image, const QString &file)
{
    if (opaque(image))
        image = image.convertToFormat(QImage::Format_RGB32);
    const tavrel::PictureHeader header = { tavrel::pictureMagic, quint32(image.width()),
        quint32(image.height()), quint32(image.format()) };
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(reinterpret_cast<const char *>(&header), sizeof header);
    for (int y = 0; y < image.height(); ++y)
        out.write(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
    return out.error() == QFileDevice::NoError;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() < 3)
        return fail(QStringLiteral("usage: artgen SVG_FOLDER OUT_FOLDER NAME:WIDTHxHEIGHT..."));
    const QDir sources(args[0]);
    const QDir out(args[1]);
    if (!out.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("cannot make %1").arg(out.path()));
    const QRegularExpression sizeArgument(QStringLiteral("^(\\w+):(\\d+)x(\\d+)$"));
    for (const QString &arg : args.mid(2)) {
        const QRegularExpressionMatch match = sizeArgument.match(arg);
        if (!match.hasMatch())
            return fail(QStringLiteral("%1 is not NAME:WIDTHxHEIGHT").arg(arg));
        const QString name = match.captured(1);
        const QSize size(match.captured(2).toInt(), match.captured(3).toInt());
        const QString source = sources.filePath(name + QStringLiteral(".svg"));
        QSvgRenderer renderer(source);
        if (!renderer.isValid())
            return fail(QStringLiteral("%1 is missing or not a valid SVG").arg(source));
        const QString base
            = QStringLiteral("%1_%2x%3").arg(name).arg(size.width()).arg(size.height());
        for (int ratio : { 1, 2 }) {
            const QString file = out.filePath(base
                + (ratio == 1 ? QString() : QStringLiteral("@2x")) + QStringLiteral(".pixels"));
            if (!save(render(renderer, size, ratio), file))
                return fail(QStringLiteral("cannot write %1").arg(file));
        }
    }
    return 0;
}
