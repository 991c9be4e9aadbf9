/*
 * Pairs the source text of a field list with the addresses of the fields to make Field records.
 * The two are matched by position alone, so both must name the same fields in the same order.
 */
#include "engine/reflect/type.h"

#include "engine/reflect/source_text.h"

namespace Reflection {

namespace {

// The field that an argument of GV_FIELDS names, inside whatever marks.
std::string_view FieldName(std::string_view argument) {
    // The last opening bracket is the innermost: F(G(x, 1)) leaves "x, 1))", and the cut below
    // gives x.
    if (const size_t open = argument.rfind('('); open != std::string_view::npos) argument.remove_prefix(open + 1);
    return TrimBlanks(argument.substr(0, argument.find_first_of(",)")));
}

}  // namespace

bool Type::IsNested() const {
    if (kind == Kind::Nullable) return element().IsNested();
    return kind == Kind::List || kind == Kind::Map || kind == Kind::Record || kind == Kind::FreeJson;
}

void FieldList::Add(const char* sourceText, std::initializer_list<Entry> entries) {
    const std::vector<std::string_view> arguments = SplitArguments(sourceText);
    size_t index = 0;
    for (const Entry& entry : entries) {
        // at throws when the text has fewer arguments than there are entries.
        const std::string name(FieldName(arguments.at(index++)));
        // A list called items goes to column db_items, unless its options name a column.
        const std::string usualColumn = entry.type->IsNested() ? "db_" + name : name;
        m_Fields.push_back({
            .name = name,
            .jsonKey = entry.options.jsonKey ? entry.options.jsonKey : name,
            .column = entry.options.column ? entry.options.column : usualColumn,
            .type = entry.type,
            .offset = static_cast<size_t>(static_cast<const char*>(entry.address) - static_cast<const char*>(m_Record)),
            .options = entry.options,
        });
    }
}

std::vector<Field> FieldList::Take() {
    return std::move(m_Fields);
}

}  // namespace Reflection
