/*
 * Shows the player's level on a set of labels and the progress towards the next as a filled image.
 * Both follow the properties of ExperienceManager, which are watched once that service is ready.
 */
#include "core/startup/Service.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "vips/experience/ExperienceManager.h"

namespace vantor {

/// The player's level and the bar towards the next.
class ExpPresenter final : public Component {
public:
    void Expose(Bindings& bindings) override { EXPOSE_FIELDS(expLabels, fillImage); }

private:
    void Start() override
    {
        Watch(Service<ExperienceManager>::Ready(), [this](const ExperienceManager* experience) {
            Watch(experience->Level, [this](int level) { ShowLevel(level); });
            // The fill can pass 1 while experience beyond the requirement waits for CheckLevel to
            // take it off.
            Watch(experience->ExperienceProgressFill01, [this](float fill) { fillImage->fillAmount = Clamp01(fill); });
        });
    }

    void ShowLevel(int level) const
    {
        for (const Ref<Text>& label : expLabels)
            label->Set(std::to_string(level));
    }

    std::vector<Ref<Text>> expLabels;
    Ref<Image> fillImage;
};

VANTOR_COMPONENT(ExpPresenter);

} // namespace vantor
