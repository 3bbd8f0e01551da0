#pragma once

#include <QString>

#include <vector>

namespace report::render {

// One linear symbol as its modules from left to right (true is a bar module),
// with the text that is printed under it. No modules means the text could not
// be encoded; the text is then still shown.
struct BarcodeSymbol
{
    std::vector<bool> modules;
    QString text;

    bool IsEncoded() const { return !modules.empty(); }
};

} // namespace report::render
