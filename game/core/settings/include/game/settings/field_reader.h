/*
 * Acts as the visitor that a record's VisitFields calls once per field: it finds the key, lets
 * ReadValue pick a conversion from the field's C++ type, then runs the checks. Nested objects and
 * lists recurse, each object getting its own FieldReader while all share one ReadContext, so
 * problems from every depth land in one list. ReportUnknownKeys must follow VisitFields, because
 * the set of claimed keys is complete only then. ReadRecord keeps that order for the objects it
 * reads; code that drives a FieldReader directly has to do the same.
 */
#pragma once
// Reads one designer record from a JSON object through the record's `VisitFields`.
// Every field must be present (unless marked `Optional`) with the right type and within
// its checks; every key must be a field. Problems are collected as "<file>: <key>: <reason>", and a field
// with a problem keeps its default only so the rest can still be read: the loader
// fails as a whole whenever any problem was found.
#include "game/settings/asset_catalog.h"
#include "game/settings/asset_refs.h"
#include "game/settings/enum_info.h"
#include "game/settings/field_checks.h"
#include "game/settings/problem.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Ostrivale::Game::Data {

// File labels each problem, so a context belongs to one data file. The catalog and the problem
// list are references and must outlive the context.
struct ReadContext {
    std::string File;
    const AssetCatalog& Catalog;
    ProblemList& Problems;
};

// Lets ReadValue recognise a std::vector of any element type, which a plain std::is_same_v test
// cannot do.
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

class FieldReader {
public:
    // Keeps references to the JSON object and the context, so neither may be a temporary. The
    // prefix is empty for the outermost object.
    FieldReader(const nlohmann::json& object, ReadContext& context, std::string keyPrefix)
        : _object(object), _context(context), _prefix(std::move(keyPrefix)) {}

    // The checks run in the order given and do not stop at the first failure, so one value can
    // collect several problems.
    template <typename T, typename... Checks>
    void operator()(std::string_view key, T& field, const Checks&... checks) {
        // Recorded before the value is looked at, so a key whose value is wrong is not reported a
        // second time as unknown.
        _visited.emplace(key);
        const std::string path = keyPath(key);
        const auto it = _object.find(std::string(key));
        if (it == _object.end()) {
            // Searches the check types for Optional. With no checks at all the fold is false, so a
            // plain field is required.
            if (!(std::is_same_v<Checks, Optional> || ...)) fail(path, "missing");
            return;
        }
        // Checks are skipped when reading failed, as the field would not hold a value from the
        // data. A value that reads well is stored before its checks run.
        if (!ReadValue(*it, path, field)) return;
        (applyCheck(path, field, checks), ...);
    }

    // A rule across fields, checked by the record after its fields were read.
    void Require(bool ok, std::string_view key, std::string reason) {
        if (!ok) fail(keyPath(key), std::move(reason));
    }

    // Keys in the object that no field claimed: usually a typo of a field name.
    void ReportUnknownKeys() {
        for (auto it = _object.begin(); it != _object.end(); ++it) {
            if (!_visited.contains(it.key())) fail(keyPath(it.key()), "unknown key");
        }
    }

    // Returns whether the value was accepted; on false the reason is already in the problem list,
    // so callers need not report it again.
    template <typename T>
    bool ReadValue(const nlohmann::json& j, const std::string& path, T& out);

    // Reads a nested record from `j` (which must be an object) into `out`.
    template <typename R>
    bool ReadRecord(const nlohmann::json& j, const std::string& path, R& out) {
        if (!j.is_object()) return fail(path, "expected an object, found " + describe(j));
        FieldReader nested(j, _context, path);
        // VisitFields returns nothing, so a grown problem list is the sign that something inside
        // failed: 2 before and 3 after makes this record return false.
        const std::size_t before = _context.Problems.Size();
        out.VisitFields(nested);
        nested.ReportUnknownKeys();
        return _context.Problems.Size() == before;
    }

    const ReadContext& Context() const { return _context; }

private:
    // Always returns false, so a caller can report and give up in one expression, as in
    // HasMesh(...) || fail(...).
    bool fail(const std::string& path, std::string reason) {
        _context.Problems.Add(_context.File, path, std::move(reason));
        return false;
    }
    // The prefix "Meshes" and the key "Tile" give "Meshes.Tile"; without a prefix the key stands
    // alone.
    std::string keyPath(std::string_view key) const {
        return _prefix.empty() ? std::string(key) : _prefix + "." + std::string(key);
    }
    template <typename T, typename Check>
    void applyCheck(const std::string& path, const T& value, const Check& check) {
        if (auto reason = check(value)) fail(path, *reason);
    }
    static std::string describe(const nlohmann::json& j);
    // An integer JSON number that fits a 32-bit int (huge unsigned numbers included).
    static bool fitsInt(const nlohmann::json& j) {
        // Unsigned numbers are compared before any signed conversion: 18446744073709551615 read as
        // long long would become -1 and seem to fit.
        if (j.is_number_unsigned()) return j.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<int>::max());
        const auto v = j.get<long long>();
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    }

    bool readTemplate(const nlohmann::json& j, const std::string& path, TemplateRef& out);
    bool readTreasureTemplate(const nlohmann::json& j, const std::string& path, TreasureTemplateRef& out);
    bool readName(const nlohmann::json& j, const std::string& path, std::string& out);

    const nlohmann::json& _object;
    ReadContext& _context;
    std::string _prefix;
    std::set<std::string, std::less<>> _visited;
};

// The branch is chosen at compile time. A type that matches none of the tests is taken for a
// nested record and must have a VisitFields, or the code does not compile.
template <typename T>
bool FieldReader::ReadValue(const nlohmann::json& j, const std::string& path, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return fail(path, "expected true or false, found " + describe(j));
        out = j.get<bool>();
        return true;
    } else if constexpr (std::is_same_v<T, int>) {
        // Goes by how the number is stored in the JSON: 5 is an integer, 5.0 is not and is
        // rejected.
        if (!j.is_number_integer()) return fail(path, "expected an integer, found " + describe(j));
        const auto v = j.get<long long>();
        // Tests the JSON number itself and not v, which may already have wrapped.
        if (!fitsInt(j))
            return fail(path, "does not fit a 32-bit integer");
        out = static_cast<int>(v);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        // Accepts integers too, so a float field may be written as 2.
        if (!j.is_number()) return fail(path, "expected a number, found " + describe(j));
        const double v = j.get<double>();
        // Tests the value after narrowing to T: 1e39 is finite as a double but too large for a
        // float.
        if (!std::isfinite(static_cast<T>(v))) return fail(path, "is not a finite number");
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return fail(path, "expected a string, found " + describe(j));
        out = j.get<std::string>();
        return true;
    } else if constexpr (DataEnum<T>) {
        if (!j.is_number_integer()) return fail(path, "expected an integer, found " + describe(j));
        const auto v = j.get<long long>();
        // The size test has to come first, because the cast to int could turn 4294967297 into 1
        // and match a member by accident.
        if (!fitsInt(j) || !IsEnumMember<T>(static_cast<int>(v)))
            return fail(path, std::to_string(v) + " is not a " + std::string(EnumName<T>()) + " (" +
                                  EnumValueList<T>() + ")");
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_base_of_v<TemplateRef, T>) {
        // Also true for TemplateRef itself, so types derived from it share this branch.
        return readTemplate(j, path, out);
    } else if constexpr (std::is_same_v<T, TreasureTemplateRef>) {
        return readTreasureTemplate(j, path, out);
    } else if constexpr (std::is_same_v<T, MeshRef>) {
        if (!readName(j, path, out.Name)) return false;
        // The catalog is asked first, and fail runs only for a name that it does not hold.
        return _context.Catalog.HasMesh(out.Name) || fail(path, "unknown mesh '" + out.Name + "'");
    } else if constexpr (std::is_same_v<T, MaterialRef>) {
        if (!readName(j, path, out.Name)) return false;
        return _context.Catalog.HasMaterial(out.Name) || fail(path, "unknown material '" + out.Name + "'");
    } else if constexpr (std::is_same_v<T, SpriteRef>) {
        if (!readName(j, path, out.Name)) return false;
        return _context.Catalog.HasSprite(out.Name) || fail(path, "unknown sprite '" + out.Name + "'");
    } else if constexpr (std::is_same_v<T, LayerMask>) {
        if (!j.is_number_integer()) return fail(path, "expected an integer, found " + describe(j));
        const auto v = j.get<long long>();
        if (v < 0 || v > 0xFFFFFFFFLL || (j.is_number_unsigned() && j.get<unsigned long long>() > 0xFFFFFFFFULL))
            return fail(path, "a layer mask lies in 0 .. 4294967295");
        out.Value = static_cast<std::uint32_t>(v);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return fail(path, "expected a list, found " + describe(j));
        // Clearing before the resize makes every element start from its defaults and not from
        // values left by an earlier read.
        out.clear();
        out.resize(j.size());
        bool ok = true;
        // ReadValue stands before && ok so that it runs for each element even after a failure; the
        // other way round, the first bad element would hide problems in the rest.
        for (std::size_t i = 0; i < j.size(); ++i)
            ok = ReadValue(j[i], path + "[" + std::to_string(i) + "]", out[i]) && ok;
        return ok;
    } else {
        return ReadRecord(j, path, out);
    }
}

}  // namespace Ostrivale::Game::Data
