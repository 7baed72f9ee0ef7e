#pragma once

#include "support/block.h"

namespace Zel::Test {

/// Collects the warnings of Qt's default category, which the test program otherwise hides, while it lives.
/// Only one may live at a time.
class Warnings
{
public:
    Warnings();
    ~Warnings();

    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;

    Texts texts;

private:
    bool _were_shown;
    QtMessageHandler _replaced = nullptr;
};

} // namespace Zel::Test
