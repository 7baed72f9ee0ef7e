/*
 * Connects the option enumerations to the host's value system. Each init function lists the keys
 * of one enumeration, and the class template ValueType supplies static callbacks that convert,
 * show, store and load its values. The callbacks are registered under the Qt type id of the
 * selection type, which id() returns. The two register functions at the end run the registration
 * steps for their enumerations.
 */
#include "enumerations.h"

#include "zel/object/value.h"

namespace Zel::MCADGps {
namespace {

// saveTrait writes this number and loadTrait accepts no other, so after a change the values stored
// before it no longer load.
constexpr int BLOCK_VERSION = 1;

void addOptions(Traits::SelectOneOfBase* selection, std::initializer_list<const char*> keys)
{
    // A key's place in the list becomes its index: "none", "mmr", "lmr" puts "mmr" at index 1.
    selection->setSize(int(keys.size()));
    int index = 0;
    for (const char* key : keys)
        selection->add(index++, key);
}

/// The host's callbacks for the values of one enumeration, and their registration.
template <class Enumeration>
class ValueType
{
public:
    static void registerConversions(const char* scriptName)
    {
        // qRegisterMetaType would only make the script name an alias of the full name.
        using Functions = QtMetaTypePrivate::QMetaTypeFunctionHelper<Selection>;
        // Qt takes this name as it is, so it must already be in normalized form, without spare
        // spaces. The two functions let Qt create and destroy a selection when it knows only the
        // name.
        QMetaType::registerNormalizedType(
            scriptName, Functions::Destruct, Functions::Construct, int(sizeof(Selection)),
            QMetaType::NeedsConstruction | QMetaType::NeedsDestruction, nullptr);
        Trait::registerTrait(id(), convertTrait, scriptName);
        Parse::registerCreator(id(), createParam);
    }

    static void registerTexts()
    {
        Traits::SelectOneOfBase::registerType(id(), initSelectOneOf);
        Value::registerConvertTo(id(), convertValue);
        Value::registerTranslate(id(), translateValue);
        Value::registerAbbreviation(id(), abbreviateValue);
    }

    static void registerStoredForm() { Trait::registerIOStream(id(), saveTrait, loadTrait); }

private:
    using Selection = typename Enumeration::Trait;

    // Qt assigns the id on first use and returns the same one afterwards. This relies on the
    // Q_DECLARE_METATYPE lines in the header.
    static int id() { return qMetaTypeId<Selection>(); }

    // Accepts a selection, an option's key or an option's index, so "mmr" and 1 give the same zone
    // modifier. Another type, such as a double, is refused, and the target then stays as it was.
    static bool convertTrait(const StageIdentifier&, const Trait& source, Trait* target)
    {
        Selection selection;
        const int type = source.userType();
        if (type == id())
            selection = source.value<Selection>();
        else if (type == QMetaType::QString)
            selection.set(source.toString());
        else if (type == QMetaType::UInt || type == QMetaType::Int)
            selection.set(source.toInt());
        else
            return false;
        target->setValue(selection);
        return true;
    }

    static QString createParam(const QVariant& value) { return value.value<Selection>().toParam(); }

    static void initSelectOneOf(Traits::SelectOneOfBase* selection) { *selection = Selection(); }

    static bool convertValue(const Value& value, int targetType, Value* target)
    {
        // Text is the one conversion offered; for another target type the target is left
        // untouched.
        if (targetType != QMetaType::QString)
            return false;
        *target = Value(value.value<Selection>().toString());
        return true;
    }

    static bool translateValue(const Value& value, QString* text)
    {
        const auto selection = value.value<Selection>();
        *text = selection.description(selection.value());
        return true;
    }

    static bool abbreviateValue(const Value& value, QString* text)
    {
        const auto selection = value.value<Selection>();
        *text = selection.abbreviation(selection.value());
        return true;
    }

    static void saveTrait(Trait::SaveContext& context, const QVariant& value)
    {
        // Storing the key and not the index lets the options be reordered without changing what
        // stored data means. A renamed key, however, is no longer recognized.
        const QString key = value.value<Selection>().toString();
        // The payload's size is declared before it is written, and endBlock throws if the two
        // differ. For "mmr" it is 7 bytes: 4 for the length and 3 for the text.
        context.stream.beginBlock(IO::Stream::sizeOf(key), BLOCK_VERSION);
        context.stream.write(key);
        context.stream.endBlock();
    }

    static void loadTrait(Trait::LoadContext& context, int, QVariant* value)
    {
        // A block of another version is rejected before its payload is interpreted.
        if (context.stream.openBlock() != BLOCK_VERSION)
            throw IO::StreamException(translate("ZelParse_err", "Wrong block version.", "id=25142"));
        const QString key = context.stream.readString();
        context.stream.closeBlock();

        // An unknown key must not keep a whole project from loading: it is reported when it is used.
        Selection selection;
        selection.trySet(key);
        value->setValue(selection);
    }
};

} // namespace

void DatumSystemComputationType::init(Traits::SelectOneOfBase* selection)
{
    // The order must match the enumerators, because optionValue and integer arguments select by
    // index: "fitting" is 0 and "pure-geometry" is 1.
    addOptions(selection, {"fitting", "pure-geometry"});
}

void Tolerance::ToleranceZoneType::init(Traits::SelectOneOfBase* selection)
{
    addOptions(selection, {"planar", "circular", "spherical"});
}

void Tolerance::ToleranceZoneModifier::init(Traits::SelectOneOfBase* selection)
{
    addOptions(selection, {"none", "mmr", "lmr"});
}

void Tolerance::ToleranceStandard::init(Traits::SelectOneOfBase* selection)
{
    addOptions(selection, {"iso", "asme", "geometry"});
}

void registerComputationMode()
{
    using Mode = ValueType<DatumSystemComputationType>;
    // The script name differs from the name of the C++ struct.
    Mode::registerConversions("DatumSystemComputationMode");
    Mode::registerTexts();
    Mode::registerStoredForm();
}

// An enumeration added here needs all three steps; without registerStoredForm, for instance, its
// saveTrait and loadTrait are not registered.
void registerToleranceEnumerations()
{
    using ZoneType = ValueType<Tolerance::ToleranceZoneType>;
    using ZoneModifier = ValueType<Tolerance::ToleranceZoneModifier>;
    using Standard = ValueType<Tolerance::ToleranceStandard>;

    ZoneType::registerConversions("ToleranceZoneType");
    ZoneModifier::registerConversions("ToleranceZoneModifier");
    Standard::registerConversions("ToleranceStandard");

    ZoneType::registerTexts();
    ZoneModifier::registerTexts();
    Standard::registerTexts();

    ZoneType::registerStoredForm();
    ZoneModifier::registerStoredForm();
    Standard::registerStoredForm();
}

} // namespace Zel::MCADGps
