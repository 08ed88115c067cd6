#pragma once

#include <QString>

// A code type the library offers, by the name its snippets give it.
struct CodeType
{
    QString name;
};

// One snippet: its type and title, who wrote it, and the code.
struct Snippet
{
    QString codeType;
    QString title;
    QString author;
    QString code;
};
