/*
 * Asks for a path and hands it to a callback. Both Choose methods go through Open, which stores
 * the callback and shows the dialog, and Confirm ends in Cancel, which drops the callback and
 * hides it.
 */
#include "devtools/editors/frame/EditorFileUtils.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "engine/widgets/TextField.h"
#include "platform/storage/DataFolder.h"

namespace vantor {

VANTOR_COMPONENT(EditorFileUtils);

void EditorFileUtils::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(title, path);
    EXPOSE_METHODS(Confirm, Cancel);
}

void EditorFileUtils::ChooseFilepathToSave(const std::string& fileName, OnChosen then)
{
    path->text.Set(fileName);
    Open("Export to", std::move(then));
}

void EditorFileUtils::ChooseFilepathToLoad(OnChosen then)
{
    Open("Import from", std::move(then));
}

void EditorFileUtils::Open(std::string_view question, OnChosen then)
{
    onChosen = std::move(then);
    title->Set(question);
    GetNode().SetActive(true);
    path->Focus();
}

void EditorFileUtils::Confirm()
{
    const std::string typed(Trim(path->text.Value()));
    // "/tmp/a.csv" is used as typed, while "a.csv" goes through DataFolder. An exception from the
    // callback is logged, so the dialog still closes.
    if (!typed.empty())
        LogExceptions([&] { onChosen(typed.starts_with('/') ? typed : DataFolder::PathOf(typed)); });
    Cancel();
}

void EditorFileUtils::Cancel()
{
    onChosen = nullptr;
    GetNode().SetActive(false);
}

} // namespace vantor
