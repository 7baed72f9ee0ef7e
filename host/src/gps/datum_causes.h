#pragma once

#include "commands/run.h"
#include "metrology/datum_frame.h"

#include <QString>

/// What a datum system tells of a datum that it refuses or does not take, beside its command's error. Each
/// text begins with "as datum N", from 1.
namespace Zel::StandIn::DatumCauses {

/// Of a datum whose sense lies `angle` (radians) from that of its nominal side `nominal`, beyond
/// `Metrology::MOST_HINT_ANGLE`.
QString awayFromNominal(std::size_t index, const Metrology::Feature& datum, const QString& nominal,
                        double angle);

/// Of a datum that stops no motion of `frame`, whose datums are named `earlier`.
QString redundant(std::size_t index, const Metrology::DatumFrame& frame, const Metrology::Feature& datum,
                  const std::vector<QString>& earlier);

/// Of a datum that `frame` would square as the noise chooses.
QString tie(std::size_t index, const Metrology::DatumFrame& frame, const Metrology::DatumFrame::Tie& tie,
            const Metrology::Feature& datum, const std::vector<QString>& earlier);

/// Such as "datum 1 'A'": the datum of `frame`, whose datums are named `names`, that fixed its direction
/// `index` (from 0); "direction 3 of the frame" where none did.
QString directionText(const Metrology::DatumFrame& frame, std::size_t index,
                      const std::vector<QString>& names);

/// Of a datum that is a pair of one element given twice.
QString repeated(std::size_t index);

/// Of each datum of two elements that `arguments` of a datum-system command give, and that have no common
/// datum, or are two centres within `Metrology::SAME_PLACE` of each other in a stage: the cause, for each
/// stage in which the command has an error.
std::vector<Cause> pairCauses(const TraitMap& arguments, bool nominal, const std::vector<ErrorEntry>& errors);

} // namespace Zel::StandIn::DatumCauses
