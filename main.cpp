#include "app/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    tavrel::ApplicationArguments arguments(argc, argv);
    QApplication application(arguments.count(), arguments.values());
    tavrel::startTavrel();
    return application.exec();
}
