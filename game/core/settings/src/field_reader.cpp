/*
 * Checks the names found in designer JSON against the asset catalog. Both template readers go
 * through readName first, then look the name up, and stop at the first failure with a message
 * saying what was found or expected.
 */
#include "game/settings/field_reader.h"

namespace Ostrivale::Game::Data {

std::string FieldReader::describe(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "true or false";
        // The parser stores non-negative whole numbers as unsigned and negative ones as signed, so
        // 5 and -5 need both cases to be described alike.
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "an integer";
        case nlohmann::json::value_t::number_float: return "a number";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::array: return "a list";
        case nlohmann::json::value_t::object: return "an object";
        default: return "something else";
    }
}

bool FieldReader::readName(const nlohmann::json& j, const std::string& path, std::string& out) {
    if (!j.is_string()) return fail(path, "expected a name, found " + describe(j));
    // Stored before the checks that follow, so after a failure the reference may hold an empty or
    // unknown name.
    out = j.get<std::string>();
    if (out.empty()) return fail(path, "no name given");
    return true;
}

bool FieldReader::readTemplate(const nlohmann::json& j, const std::string& path, TemplateRef& out) {
    if (!readName(j, path, out.Name)) return false;
    const auto component = _context.Catalog.TemplateComponent(out.Name);
    if (!component) return fail(path, "unknown template '" + out.Name + "'");
    // An expected component of SceneObject accepts any known template; any other must match the
    // catalog exactly.
    if (out.Component != "SceneObject" && *component != out.Component)
        return fail(path, "template '" + out.Name + "' is a " + *component + ", expected a " + std::string(out.Component));
    return true;
}

bool FieldReader::readTreasureTemplate(const nlohmann::json& j, const std::string& path, TreasureTemplateRef& out) {
    if (!readName(j, path, out.Name)) return false;
    const auto info = _context.Catalog.TreasureTemplate(out.Name);
    if (!info) return fail(path, "unknown treasure template '" + out.Name + "'");
    // These three come from the catalog, not the JSON, and TreasureCollection later compares the
    // type with its own.
    out.Level = info->Level;
    out.Type = info->Type;
    out.Size = info->Size;
    return true;
}

}  // namespace Ostrivale::Game::Data
