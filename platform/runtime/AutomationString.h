#pragma once

#include <QString>

// Text as it crosses a plug-in's entries: zero-terminated UTF-16, with its length in bytes in the 32 bits
// before it. A null pointer is the empty text. Whoever receives one as a result frees it.

char16_t* NewAutomationString(QStringView text);
void FreeAutomationString(char16_t* text);
QString FromAutomationString(const char16_t* text);
