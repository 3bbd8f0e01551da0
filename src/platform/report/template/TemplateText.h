#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The text forms of attribute values: decoding what files hold, leniently,
// and the one form the writer gives.
namespace report::templatetext {

// Decodes the raw bytes of an attribute value: UTF-8 when they are valid
// UTF-8, else the ANSI code page; then resolves character references and the
// predefined entities. Any other entity stays as written and is named in
// unresolved.
QString DecodeAttribute(QByteArrayView raw, QStringList *unresolved = nullptr);

// The raw bytes of a value as the writer stores it: UTF-8, with quotes,
// ampersands, angle brackets and control characters as character references.
QByteArray EncodeAttribute(const QString &value);

// A number written with a dot, comma, slash or Arabic decimal separator, with
// or without an exponent.
bool ParseNumber(const QString &text, double &value);
bool ParseInteger(const QString &text, int &value);
bool ParseBoolean(const QString &text, bool &value);

QString FormatNumber(double value);
QString FormatBoolean(bool value);

} // namespace report::templatetext
