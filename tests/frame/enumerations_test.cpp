#include "enumerations.h"
#include "object/value_types.h"
#include "support/block.h"

namespace Zel::Test {
namespace {

using namespace MCADGps;
using Modifier = Tolerance::ToleranceZoneModifier;

ValueType modifierType()
{
    return valueType(qMetaTypeId<Modifier::Trait>());
}

QByteArray saved(const Trait& value)
{
    IO::OutStream stream;
    Trait::SaveContext context{stream};
    valueType(value.userType()).save(context, value);
    return stream.bytes();
}

QVariant loaded(const QByteArray& bytes, int type = qMetaTypeId<Modifier::Trait>())
{
    IO::InStream stream(bytes);
    Trait::LoadContext context{stream};
    QVariant value;
    valueType(type).load(context, 0, &value);
    return value;
}

template <class Enumeration>
void expectKeys(const QStringList& keys)
{
    using Selection = typename Enumeration::Trait;
    for (int index = 0; index < keys.size(); ++index) {
        Trait converted;
        ASSERT_TRUE(Trait(keys[index]).convertTo({}, qMetaTypeId<Selection>(), &converted));
        EXPECT_TRUE(saved(converted).endsWith(keys[index].toUtf8()));
        EXPECT_EQ(loaded(saved(converted), converted.userType()).value<Selection>().value(), index);
    }
    EXPECT_THROW(Selection().set(keys.size()), ParamError);
}

TEST(Enumerations, SurviveSavingAndLoadingUnderTheirKeys)
{
    expectKeys<Tolerance::ToleranceZoneType>({"planar", "circular", "spherical"});
    expectKeys<Modifier>({"none", "mmr", "lmr"});
    expectKeys<Tolerance::ToleranceStandard>({"iso", "asme", "geometry"});
    expectKeys<DatumSystemComputationType>({"fitting", "pure-geometry"});
}

TEST(Enumerations, ConvertFromKeysAndIntegersAndToTheirKey)
{
    const auto convert = [](const Trait& source) {
        Trait target;
        return modifierType().convertTrait({}, source, &target) ? target.value<Modifier::Trait>().value()
                                                                : -1;
    };
    EXPECT_EQ(convert(2), 2);
    EXPECT_EQ(convert(1U), 1);
    EXPECT_EQ(convert(optionValue<Modifier>(2)), 2);
    EXPECT_EQ(convert(1.0), -1);
    EXPECT_EQ(convert(optionValue<Tolerance::ToleranceStandard>(1)), -1);
    EXPECT_THROW(convert("MMR"), ParamError);
    EXPECT_THROW(convert(-1), ParamError);

    const Value mmr(optionValue<Modifier>(1));
    Value target;
    EXPECT_FALSE(modifierType().convertValue(mmr, QMetaType::Int, &target) || target.isValid());
    EXPECT_TRUE(modifierType().convertValue(mmr, QMetaType::QString, &target));
    EXPECT_EQ(target.toString(), "mmr");
    EXPECT_EQ(modifierType().createParam(mmr), "'mmr'");

    QString description;
    QString abbreviation;
    EXPECT_TRUE(modifierType().translate(mmr, &description) && modifierType().abbreviate(mmr, &abbreviation));
    EXPECT_EQ(description + ' ' + abbreviation, "mmr m");
}

TEST(Enumerations, AnUnknownStoredKeyLoadsAndIsReportedWhenUsed)
{
    const auto selection =
        loaded(saved(optionValue<Modifier>(1)).replace("mmr", "xyz")).value<Modifier::Trait>();
    EXPECT_THAT(
        [&] { selection.value(); },
        ThrowsMessage<ParamError>("Internal error: Unsupported value xyz for ToleranceZoneModifier."));
}

TEST(Enumerations, ACutOrDamagedBlockNeverGivesAnOption)
{
    const QByteArray good = saved(optionValue<Modifier>(1));
    const QByteArray version2 = QByteArray(good).replace(3, 1, "\2");
    EXPECT_THAT([&] { loaded(version2); }, ThrowsMessage<IO::StreamException>("Wrong block version."));

    for (int place = 0; place < good.size(); ++place) {
        EXPECT_THROW(loaded(good.left(place)), IO::StreamException);
        for (int bit = 0; bit < 8; ++bit) {
            QByteArray damaged = good;
            damaged[place] = char(good[place] ^ (1 << bit));
            if (!damaged.endsWith("lmr")) { // no stored form can tell that from the truth
                EXPECT_THROW(loaded(damaged).value<Modifier::Trait>().value(), Exception);
            }
        }
    }
}

} // namespace
} // namespace Zel::Test
