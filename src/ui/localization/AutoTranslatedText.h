#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace vantor {

/// Keeps the text on its node at the translation of a key. Without a key it leaves the text alone.
class AutoTranslatedText final : public Component {
public:
    const std::string& LockitKey() const { return lockitKey; }
    void SetLockitKey(std::string key);

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;
    void Translate() const;

    std::string lockitKey;
};

} // namespace vantor
