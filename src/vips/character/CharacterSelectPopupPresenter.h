#pragma once

#include "ui/BasePopupPresenter.h"

#include <string>

namespace vantor {

class Button;
class Text;
class TextField;

/// A new player's first screen: a character, and then a name. Nothing closes it before both are chosen.
class CharacterSelectPopupPresenter final : public PopupOf<EPopupsType::CharacterSelectPopup> {
public:
    void FillPopup();

    /// Only the button of this gender acts, so each sets its own first.
    void GenderSelectionLock(bool genderLock) { isFemaleLock = genderLock; }
    void OnButtonClickFemale() { Choose(true); }
    void OnButtonClickMale() { Choose(false); }
    void OnButtonClickBack();
    void OnButtonClickConfirm();
    void OnNameEndEdit();

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;
    void OnHide() override;

    void Choose(bool female);
    void ShowNameEntry(bool female);
    void ShowStep(bool naming);
    void Finish(std::string_view name);

    std::string nameSelectLockit = "HEADER_NAME_SELECT";
    std::string characterSelectLockit = "HEADER_CHARACTER_SELECT";
    Ref<Text> header;
    Ref<Node> femaleImage;
    Ref<Node> maleImage;
    Ref<Node> femaleButton;
    Ref<Node> maleButton;
    Ref<Node> nameField;
    Ref<TextField> nameInputField;
    Ref<Button> confirmButton;
    Ref<Node> backButton;
    bool isFemaleLock = false;
};

} // namespace vantor
