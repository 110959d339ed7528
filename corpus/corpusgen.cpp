// SPDX-FileCopyrightText: 2026 The Tavrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Build-time tool: turns corpus.txt (one corpus line per physical line, escapes \r \n \\)
// into a C++ source holding the lines as UTF-16 literals.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kFirstLine = 101;
constexpr int kLineCount = 5051;

int fail(const std::string &file, int row, const std::string &message)
{
    std::cerr << file << ":" << row << ": error: " << message << "\n";
    return 1;
}

// Checks one physical line and returns it as the body of a C++ string literal. The corpus
// escapes are C++ escapes too, so only quotes and question marks need escaping.
bool toLiteralBody(const std::string &raw, std::string &body, std::string &error)
{
    body.clear();
    if (raw.empty()) {
        error = "empty line (corpus lines are never empty)";
        return false;
    }
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '\t' || c == '\r') {
            error = c == '\t' ? "tab character" : "raw carriage return (write \\r)";
            return false;
        }
        if (c == '\\') {
            const char next = i + 1 < raw.size() ? raw[i + 1] : '\0';
            if (next != 'r' && next != 'n' && next != '\\') {
                error = "bad escape; only \\r, \\n and \\\\ are allowed";
                return false;
            }
            body += '\\';
            body += next;
            ++i;
        } else if (c == '"' || c == '?') {
            body += '\\';
            body += c;
        } else {
            body += c;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: corpusgen corpus.txt corpus_table.cpp\n";
        return 2;
    }
    const std::string input = argv[1];
    std::ifstream in(input, std::ios::binary);
    if (!in)
        return fail(input, 0, "cannot open the corpus file");

    std::vector<std::string> bodies;
    std::string raw, body, error;
    int row = 0;
    while (std::getline(in, raw)) {
        ++row;
        if (row == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0)
            raw.erase(0, 3);
        if (!toLiteralBody(raw, body, error))
            return fail(input, row, error);
        bodies.push_back(body);
    }
    if (static_cast<int>(bodies.size()) != kLineCount) {
        std::ostringstream message;
        message << "the corpus holds " << bodies.size() << " lines; exactly " << kLineCount
                << " (numbers " << kFirstLine << " to " << kFirstLine + kLineCount - 1
                << ") are required";
        return fail(input, row, message.str());
    }

    std::ostringstream out;
    out << "// Generated from corpus.txt by corpusgen. Do not edit.\n"
           "#include \"corpustable.h\"\n\n"
           "#define TAVREL_LINE(s) { s, static_cast<int>(sizeof(s) / sizeof(char16_t)) - 1 }\n\n"
           "namespace tavrel::corpustable {\n\n"
           "const RawLine lines[lineCount] = {\n";
    for (const std::string &b : bodies)
        out << "    TAVREL_LINE(u\"" << b << "\"),\n";
    out << "};\n\n} // namespace tavrel::corpustable\n";

    std::ofstream file(argv[2], std::ios::binary);
    file << out.str();
    return file ? 0 : fail(argv[2], 0, "cannot write the generated table");
}
