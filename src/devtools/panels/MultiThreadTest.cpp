#include "engine/base/Dispatcher.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Worker.h"
#include "engine/scene/Bindings.h"
#include "platform/words/BadWordFilter.h"

namespace vantor {

/// Runs the name filter on a worker thread, and logs in every frame how far it has come.
class MultiThreadTest final : public Component {
public:
    void Expose(Bindings& bindings) override { EXPOSE_FIELDS(DirtyText); }

private:
    using Words = std::vector<std::string>;

    void Start() override
    {
        Log::Info("Test the text: {}", DirtyText);
        Log::Info("Text length: {}", Characters(DirtyText).size());
        // The worker touches nothing of the panel: its list comes over once it is complete.
        const auto finish = Guard([this](const Words& found) {
            unwantedWords = found;
            status = "Finished: ";
        });
        worker.emplace().Run([&filter = BadWordFilter::Shipped(), text = DirtyText, finish] {
            Dispatcher::Post([finish, found = filter.GetAll(text)] { finish(found); });
        });
        status = "Checking: ";
    }

    void Update() override { Log::Info("{}{}", status, Join(unwantedWords, " ")); }

    std::string DirtyText;
    Words unwantedWords;
    std::string status = "Starting...";
    std::optional<Worker> worker;
};

VANTOR_COMPONENT(MultiThreadTest);

} // namespace vantor
