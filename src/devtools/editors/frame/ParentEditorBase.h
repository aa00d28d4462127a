#pragma once

#include "devtools/csv/CsvUtil.h"
#include "devtools/editors/frame/EditorFileUtils.h"
#include "devtools/editors/frame/EditorFor.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Prefab.h"

#include <numeric>

namespace vantor {

/// The screen of an editor: a heading, rows, and the buttons that act on the whole list.
class ParentEditor : public Component {
public:
    /// When set, `Back` calls this instead of showing the list of definitions.
    std::function<void()> CloseEditorEvent;

    virtual void Commit() = 0;
    virtual void SaveToCSV() = 0;
    virtual void LoadFromCSV() = 0;
    /// Judges what is typed, though an upload takes what is applied.
    virtual bool CanUpload() = 0;
    void Back();

    void Expose(Bindings& bindings) override;

protected:
    virtual void InitDefaultList() = 0;
    virtual bool AllowCSVImport() const = 0;

    void Start() override;
    Node& AddRow();
    void RemoveRows();
    void ScrollTo(const Node& row);
    void HandleFinishValidate();

private:
    void BuildHeading();

    Prefab editorPrefab;
    Prefab captionPrefab;
    Ref<Node> parentForList;
    Ref<Node> heading;
    Ref<Node> csvButtons;
    /// Not set for a list whose upload is always open.
    Ref<Button> PushButton;
};

/// A list of records, with an `Editor` for each.
template <class Editor, class Data>
class ParentEditorBase : public ParentEditor {
public:
    /// Edits reach the source at once; only an imported list waits for this.
    void Commit() override
    {
        if (dataList != source) {
            *source = *dataList;
            Edit(*source);
        }
        Log::Info("The definition holds these rows. Save it from the list of definitions.");
    }

    bool CanUpload() override
    {
        for (auto row = rows.begin(); row != rows.end(); ++row) {
            for (auto earlier = rows.begin(); earlier != row; ++earlier) {
                if (const char* clash = Clash((*earlier)->EditedObject(), (*row)->EditedObject())) {
                    Log::Write(ELogLevel::Info, clash);
                    return false;
                }
            }
            if (!(*row)->ValidateLocal())
                return false;
        }
        return true;
    }

    void SaveToCSV() override
    {
        EditorFileUtils::Instance().ChooseFilepathToSave("export.csv", Guard([this](const std::string& path) {
                                                             CsvUtil::SaveObjects(*dataList, path);
                                                             Log::Info("Exported {} rows to {}", dataList->size(),
                                                                       path);
                                                         }));
    }

    void LoadFromCSV() override
    {
        EditorFileUtils::Instance().ChooseFilepathToLoad(Guard([this](const std::string& path) {
            Show(CsvUtil::LoadObjects<Data>(path, false));
            Log::Info("Imported {} rows from {}", dataList->size(), path);
        }));
    }

protected:
    /// What to say of two records that may not both be uploaded; null when they may.
    virtual const char* Clash(const Data&, const Data&) const { return nullptr; }
    virtual Data CloneOf(const Editor& editor) const { return editor.GetModifiedObject(); }
    /// May change the order in which the records' places are shown.
    virtual void BeforeRefreshView(std::vector<std::size_t>&) const {}

    bool AllowCSVImport() const override
    {
        Data blank{};
        return CsvUtil::IsFlat(FieldsOf(blank));
    }

    virtual void BindHandlers(Editor& editor)
    {
        editor.Watch(editor.ApplyRequest, [this, &editor] { HandleApplyRequest(editor); });
        editor.Watch(editor.CloneRequest, [this, &editor] { HandleCloneRequest(editor); });
        editor.Watch(editor.DeleteRequest, [this, &editor] { HandleDeleteRequest(editor); });
        editor.Watch(editor.FinishValidate, [this] { HandleFinishValidate(); });
    }

    virtual void HandleApplyRequest(Editor& editor)
    {
        editor.EditedObject() = editor.GetModifiedObject();
        editor.RefreshView();
    }

    virtual void HandleCloneRequest(Editor& editor) { Append(CloneOf(editor)); }

    virtual void HandleDeleteRequest(Editor& editor)
    {
        dataList->erase(dataList->begin() + editor.Place());
        RefreshView();
    }

    /// Works on a list of the definition, in place.
    void Edit(std::vector<Data>& records)
    {
        dataList = source = &records;
        RefreshView();
    }

    /// Works on a list of its own.
    void Show(std::vector<Data> records)
    {
        ownList = std::move(records);
        dataList = &ownList;
        RefreshView();
    }

    void Append(Data record)
    {
        dataList->push_back(std::move(record));
        AddEditorViewForData(dataList->size() - 1);
        HandleFinishValidate();
        ScrollTo(rows.back()->GetNode());
    }

    virtual void RefreshView()
    {
        std::vector<std::size_t> places(dataList->size());
        std::iota(places.begin(), places.end(), 0);
        BeforeRefreshView(places);
        rows.clear();
        RemoveRows();
        for (const std::size_t place : places)
            AddEditorViewForData(place);
        HandleFinishValidate();
    }

    std::vector<Data>* dataList = &ownList;
    std::vector<Editor*> rows;

private:
    void AddEditorViewForData(std::size_t place)
    {
        Editor& editor = AddRow().template Require<Editor>();
        rows.push_back(&editor);
        editor.Setup(*dataList, place);
        BindHandlers(editor);
    }

    std::vector<Data> ownList;
    std::vector<Data>* source = &ownList;
};

} // namespace vantor
