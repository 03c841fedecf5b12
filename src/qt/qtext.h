#pragma once
// The one bridge between the program's cp1251 text and Qt's strings.
#include <QString>
#include <string>
#include <string_view>

QString ToQ(std::string_view cp1251);
std::string FromQ(const QString& text);
