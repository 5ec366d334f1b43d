#pragma once

#include <QTextLayout>

/// The text between two line breaks, with its bold, italic and underlined stretches.
struct Paragraph {
    QString Text;
    QList<QTextLayout::FormatRange> Formats;
};

QList<Paragraph> PlainParagraphs(const QString& text);

/// Only the tags b, i, u and br take effect, in either case. The text comes from the database, so it never
/// meets an HTML parser: "a < b" must survive, and no line may load a file.
QList<Paragraph> TaggedParagraphs(const QString& text);
