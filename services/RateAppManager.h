#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/services/ReviewFlow.h"

// Shows the in-app review sheet, prepared at start-up so it can appear at once; falls back to the store
// page when the sheet cannot be had. The first instance survives scene changes; later ones remove
// themselves.
class RateAppManager : public Engine::Component {
    ENGINE_COMPONENT(RateAppManager)
public:
    static RateAppManager* Instance() { return instance_.Get(); }

    std::shared_ptr<Services::ReviewFlow> reviewManager;
    std::optional<Services::ReviewInfo> reviewInfo;
    Engine::RoutineHandle requestRoutine;

    void RateAndReview();
    Engine::Routine LaunchReview();
    void DirectlyOpenAndroid();
    Engine::Routine RequestReviewInfo(bool force);

    static std::string StorePageUrl(std::string_view identifier);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    static inline Engine::Ref<RateAppManager> instance_;
};
