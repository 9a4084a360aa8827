#pragma once
// Runs the stack of deformers on its object once a frame, in the chosen update mode.
#include "game/deform/deformer_base.h"

#include <mutex>

namespace Ostrivale::Game::Deform {

class DeformerComponent;

class DeformerComponentManager : public DeformerBase {
public:
    UpdateMode updateMode = UpdateMode::UpdateAsync;
    NormalsCalculationMode normalsCalculation = NormalsCalculationMode::Recalculate;
    bool autoUpdateDeformerOrder = true;

    // Appends unless already listed.
    void AddDeformer(DeformerComponent& deformer);
    void RemoveDeformer(DeformerComponent& deformer);
    // The living deformers in list order.
    std::vector<DeformerComponent*> GetDeformers() const;
    // The deformers on the object in component order, keeping only the registered ones.
    void RefreshDeformerOrder();

    void InstantUpdate();
    void AsyncUpdate();

    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

protected:
    std::vector<std::shared_ptr<DeformerSlot>> DeformPassList() override;

private:
    // Drops destroyed deformers and returns the ones taking part, in list order.
    std::vector<std::shared_ptr<DeformerSlot>> takePartingSlots();
    void preModifyPass();
    void postModifyPass();

    mutable std::mutex _listLock;   // guards _deformers
    std::vector<std::shared_ptr<DeformerSlot>> _deformers;
};

}  // namespace Ostrivale::Game::Deform
