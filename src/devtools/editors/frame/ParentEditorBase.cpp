/*
 * Runs the screen around a list of rows, whatever their record type. Start builds the heading from
 * a row's template and then lets the derived editor fill the list through InitDefaultList. Rows
 * come and go through AddRow and RemoveRows, and after validation HandleFinishValidate opens or
 * closes the upload button.
 */
#include "devtools/editors/frame/ParentEditorBase.h"

#include "devtools/editors/definitions/ConfigTools.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"

namespace vantor {

void ParentEditor::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(editorPrefab, captionPrefab, parentForList, heading, csvButtons, PushButton);
    EXPOSE_METHODS(Commit, Back, SaveToCSV, LoadFromCSV);
}

void ParentEditor::Start()
{
    csvButtons->SetActive(AllowCSVImport());
    BuildHeading();
    InitDefaultList();
}

// The heading copies the widths of a row, so a template states its columns once.
void ParentEditor::BuildHeading()
{
    Node& sample = editorPrefab.InstantiateInactive(GetNode());
    for (const auto& column : sample.Children()) {
        if (!column->IsActive())
            continue;
        Node& caption = captionPrefab.Instantiate(*heading);
        // The width is the column's and the height the caption's own: 120x30 and 80x24 give
        // 120x24.
        caption.SetSize({column->Size().x, caption.Size().y});
        if (const auto* element = column->Get<LayoutElement>())
            caption.Add<LayoutElement>().flex = element->flex;
        if (const auto* cell = column->Get<EditorCell>())
            caption.Require<Text>().Set(cell->caption);
    }
    sample.Destroy();
}

void ParentEditor::Back()
{
    // A destroyed node lasts to the end of the frame, so it is hidden at once, and
    // CloseEditorEvent can still be read below.
    GetNode().SetActive(false);
    GetNode().Destroy();
    CloseEditorEvent ? CloseEditorEvent() : ConfigTools::Instance().ShowConfigs();
}

Node& ParentEditor::AddRow()
{
    return editorPrefab.Instantiate(*parentForList);
}

// A row lasts to the end of the frame, and by then its place may be another record's.
void ParentEditor::RemoveRows()
{
    for (const auto& row : parentForList->Children())
        row->SetActive(false);
    parentForList->DestroyChildren();
}

void ParentEditor::ScrollTo(const Node& row)
{
    // A row just added has no settled position to scroll to until the layout has run.
    Scene::Current().SettleLayout();
    parentForList->GetInParents<ScrollView>()->ScrollTo(row);
}

void ParentEditor::HandleFinishValidate()
{
    // Without the button CanUpload is not called, so the rows are not validated again here.
    if (PushButton)
        SetAvailable(*PushButton, CanUpload());
}

} // namespace vantor
