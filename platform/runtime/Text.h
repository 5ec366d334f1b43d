#pragma once

#include <QStringList>

#include <functional>

/// Without the blanks and control characters at both ends.
QString Trim(const QString& text);
bool IsBlank(QStringView text);
/// Without the trailing blanks that pad a fixed text.
QStringView Unpadded(QStringView text);
/// Folds only the letters a to z.
QString UpperCase(QString text);
/// Equal but for letter case.
bool SameText(QStringView left, QStringView right);
/// The same for every text that SameText takes for this one: a key for looking names up in a hash.
QString TextKey(QStringView text);
/// Between single quotes, with the inner ones doubled.
QString QuotedStr(QString text);

/// Lines end at CR, LF or CR LF; a final line break opens no further line.
QStringList SplitLines(const QString& text);
/// Every line followed by CR LF.
QString JoinLines(const QStringList& lines);

/// Items joined by commas; one that is empty or holds a comma, blank or quote goes between double quotes.
QString JoinCommaText(const QStringList& items);
/// Adds one item to such a list.
void AppendCommaItem(QString& list, const QString& item);
/// In time that grows with the text's length alone.
QStringList SplitCommaText(const QString& text);
/// The same items, one at a time, without holding them all.
void ForEachCommaItem(const QString& text, const std::function<void(QString)>& take);
