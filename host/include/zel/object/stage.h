#pragma once

#include <vector>

namespace Zel {

class StageIdentifier;
using StageVector = std::vector<StageIdentifier>;

/// One measured part of the project. Elements keep their data per stage.
class StageIdentifier
{
public:
    static const StageIdentifier NO_STAGE;

    /// The stage list of a computation without stages.
    static const StageVector NO_STAGE_VEC;

    /// Makes NO_STAGE.
    constexpr StageIdentifier() = default;
    constexpr explicit StageIdentifier(int index) : _index(index) {}

    /// The stage's place in the project, from 0.
    int index() const { return _index; }

    bool operator==(const StageIdentifier& other) const { return _index == other._index; }
    bool operator!=(const StageIdentifier& other) const { return _index != other._index; }
    bool operator<(const StageIdentifier& other) const { return _index < other._index; }

private:
    int _index = -1;
};

inline const StageIdentifier StageIdentifier::NO_STAGE;
inline const StageVector StageIdentifier::NO_STAGE_VEC{StageIdentifier()};

} // namespace Zel
