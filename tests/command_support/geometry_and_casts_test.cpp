#include "object_casts.h"
#include "support/block.h"

namespace Zel::Test {
namespace {

using namespace MCADGps;
using Metrology::PI;

TEST(VectorAngle, KeepsItsDigitsNearParallel)
{
    const BaVec3d x{2, 0, 0};
    EXPECT_DOUBLE_EQ(BaVec3d::angle(x, {1, 1e-9, 0}), 1e-9);
    EXPECT_DOUBLE_EQ(BaVec3d::angle(x, {-1, 1e-9, 0}), PI - 1e-9);
    EXPECT_DOUBLE_EQ(BaVec3d::angle(x, {1e-9, 0, 1}), PI / 2 - 1e-9);
    EXPECT_DOUBLE_EQ(BaVec3d::angle(x, {-3, 3, 0}), 3 * PI / 4);
}

TEST(ObjectCasts, GoByTheMetaData)
{
    struct NoElement : StageObject, CAD::ComparisonIF
    {
        NoElement() : StageObject(ElementCreator::COMPARISON_OTHER, {}, {}) {}
        const ZObjectMetaData* getMetaData() const override { return data ? &*data : nullptr; }
        std::optional<ZObjectMetaData> data;
    } object;

    EXPECT_FALSE(toStageObject(nullptr) || toStageObject(&object) || toComparisonIF(&object));
    object.data.emplace();
    EXPECT_TRUE(toStageObject(&object));
    EXPECT_FALSE(toElement(&object) || toComparisonIF(&object));
    object.data->objectType = ZObjectMetaData::ObjectType_t::Comparison;
    EXPECT_TRUE(toComparisonIF(&object));
}

} // namespace
} // namespace Zel::Test
