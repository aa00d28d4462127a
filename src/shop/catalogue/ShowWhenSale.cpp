#include "core/startup/InitGameBehaviour.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "model/ModelManager.h"

namespace vantor {

/// Shows the image on its node while gems are on sale.
class ShowWhenSale final : public Component {
public:
    Image& Icon() const { return GetNode().Require<Image>(); }

private:
    void OnCreate() override
    {
        Watch(InitGameBehaviour::WhenReady(), [this] {
            Watch(CurrentModel().ActiveBrandDealType,
                  [this](EBrandDealType deal) { Icon().SetEnabled(deal == EBrandDealType::Sale); });
        });
    }
};

VANTOR_COMPONENT(ShowWhenSale);

} // namespace vantor
