#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace vantor {

class Text;
class TextField;

/// Asks for a typed path. A relative one starts in the data folder.
class EditorFileUtils final : public Component, public SceneInstance<EditorFileUtils> {
public:
    /// Not called when the user cancels, or types nothing.
    using OnChosen = std::function<void(const std::string& path)>;

    void ChooseFilepathToSave(const std::string& fileName, OnChosen then);
    void ChooseFilepathToLoad(OnChosen then);

    void Expose(Bindings& bindings) override;

private:
    void Open(std::string_view question, OnChosen then);
    void Confirm();
    void Cancel();

    Ref<Text> title;
    Ref<TextField> path;
    OnChosen onChosen;
};

} // namespace vantor
