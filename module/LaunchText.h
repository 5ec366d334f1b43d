#pragma once

#include <QString>

/// Builds gSlParams from the launch text, whose entries are parted by blanks or enclosed in double quotes.
/// Entries that begin with "AND" stay out of the list; the text is left holding the first of them.
void SepararParametros(QString& texto);
