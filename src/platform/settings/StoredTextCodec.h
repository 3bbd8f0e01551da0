#pragma once

#include <QString>

namespace platform {

// The form in which the properties store keeps a text value in its file.
class StoredTextCodec
{
public:
    // The layout version that Encode writes.
    static constexpr int kVersion = 2;

    // Backslashes doubled, CR LF as \n, TAB as \t, all between double quotes.
    // A lone CR or LF is written as \n too, so the value keeps to its line.
    static QString Encode(const QString &text);

    // The text of a stored value. A quoted value loses its quotes and, in
    // layout versions 1 and 2, its escapes; in other versions the text between
    // the quotes is taken as it stands. An unquoted value, which the store
    // never writes, is taken as it stands.
    static QString Decode(const QString &value, int version);
};

} // namespace platform
