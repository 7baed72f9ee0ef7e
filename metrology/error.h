#pragma once

#include <stdexcept>

namespace Metrology {

/// The one way in which this library fails. `what()` is an English sentence about the cause.
class Error : public std::runtime_error
{
public:
    enum class Reason {
        Degenerate,       ///< Too few, coincident, collinear, huge or non-finite points or values.
        NoConvergence,    ///< A solver did not settle.
        Undefined,        ///< The request has no meaning for this feature and datum frame.
        NoNormal,         ///< A planar zone needs the plane that the line lies in.
        SizeOutOfLimits,  ///< The size leaves no bonus, because it is itself out of tolerance.
        WrongOrientation, ///< Two features are too far from a common axis or mid-plane.
        PlanesDiffer,     ///< A section does not lie in the plane of its nominal section.
    };

    Error(Reason reason, const char* text) : std::runtime_error(text), _reason(reason) {}

    Reason reason() const { return _reason; }

private:
    Reason _reason;
};

/// Throws an `Error` unless `condition` holds.
inline void require(bool condition, Error::Reason reason, const char* text)
{
    if (!condition)
        throw Error(reason, text);
}

} // namespace Metrology
