#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"
#include "model/cloud/GiftsModel.h"
#include "platform/cloud/ICloudTables.h"

namespace vantor {

/// The table of support gifts. Any callback may be empty.
class GiftsDynamoConnector final : public Component, public SceneInstance<GiftsDynamoConnector> {
public:
    using OnFailure = std::function<void(const CloudError&)>;

    void GetSupportGifts(const std::string& saveID, std::function<void(const std::vector<GiftsModel>&)> onSuccess,
                         OnFailure onFailure);
    void DeleteOneSupportGift(const GiftsModel& gift, std::function<void()> onSuccess, OnFailure onFailure);
    /// Succeeds when the last has gone, so never for an empty list, and fails once for each that stays.
    void DeleteSupportGifts(const std::vector<GiftsModel>& giftList, std::function<void()> onSuccess,
                            OnFailure onFailure);
};

} // namespace vantor
