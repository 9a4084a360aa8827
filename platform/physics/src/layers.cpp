/*
 * Keeps which layers collide as one mask per layer, and loads that table from JSON. SetCollide
 * writes a pair into both layers' rows, so Collide need look at only one. Loaded pairs go into a
 * fresh matrix, which replaces the caller's only once the whole list has passed.
 */
#include "platform/physics/layers.h"

#include "platform/runtime/log.h"

#include <nlohmann/json.hpp>

namespace platform {

namespace {
bool validLayer(int layer) { return layer >= 0 && layer < LayerCount; }
}  // namespace

bool LayerCollisionMatrix::Collide(int a, int b) const {
    if (!validLayer(a) || !validLayer(b)) return false;
    return MaskContains(_rows[static_cast<size_t>(a)], b);
}

void LayerCollisionMatrix::SetCollide(int a, int b, bool collide) {
    if (!validLayer(a) || !validLayer(b)) {
        Log::Error("ERROR#Physics: no layer pair ({}, {}); layers are 0 to {}", a, b, LayerCount - 1);
        return;
    }
    // Ignoring 1 and 2 takes 2 out of row 1 and 1 out of row 2; with a equal to b the second call
    // changes nothing more.
    auto set = [collide](LayerMask& row, int layer) {
        row = collide ? (row | LayerBit(layer)) : (row & ~LayerBit(layer));
    };
    set(_rows[static_cast<size_t>(a)], b);
    set(_rows[static_cast<size_t>(b)], a);
}

// An out-of-range layer yields NoLayers unlogged, in step with Collide's false.
LayerMask LayerCollisionMatrix::Row(int layer) const { return validLayer(layer) ? _rows[static_cast<size_t>(layer)] : NoLayers; }

bool LayerCollisionMatrix::FromJson(const nlohmann::json& json, LayerCollisionMatrix& out) {
    if (!json.is_object() || !json.contains("ignore") || !json["ignore"].is_array()) {
        Log::Error("ERROR#Physics: a layer collision matrix needs an \"ignore\" list of layer pairs");
        return false;
    }
    LayerCollisionMatrix parsed;
    for (const auto& pair : json["ignore"]) {
        // Order matters: the size is checked before indexing, and the type before get, which
        // throws on a string.
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number_integer() || !pair[1].is_number_integer() ||
            !validLayer(pair[0].get<int>()) || !validLayer(pair[1].get<int>())) {
            Log::Error("ERROR#Physics: bad layer pair {} in the layer collision matrix", pair.dump());
            return false;
        }
        parsed.SetCollide(pair[0].get<int>(), pair[1].get<int>(), false);
    }
    out = parsed;
    return true;
}

bool LayerCollisionMatrix::FromJsonText(const std::string& text, LayerCollisionMatrix& out) {
    // The false turns exceptions off: malformed text comes back as a discarded value.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        Log::Error("ERROR#Physics: the layer collision matrix is not valid JSON");
        return false;
    }
    return FromJson(json, out);
}

}  // namespace platform
