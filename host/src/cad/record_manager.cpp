#include "zel/cad/record_manager.h"

namespace Zel::CAD {
namespace {

RecordManager recordManager;

} // namespace

RecordManager* RecordManager::_manager = &recordManager;

} // namespace Zel::CAD
