#pragma once

#include <cstddef>

namespace Zel {

/// The scope of one task in the progress display. The stand-in has no such display.
class ProgressWatcher
{
public:
    /// The share of the display, in per cent, of an operation that has it all to itself.
    static constexpr int BEGIN = 0;
    static constexpr int END = 100;

    void enableNthSubTask(std::size_t /*index*/, std::size_t /*count*/) {}
};

} // namespace Zel
