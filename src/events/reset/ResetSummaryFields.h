#pragma once

#include "engine/scene/Node.h"

namespace vantor {

class Image;
class Text;
struct ResetMapData;

/// The texts and pictures that the summary and its shared copy have in common.
class ResetSummaryFields {
public:
    /// `figure` is the path of the template whose picture stands beside the city's.
    void Show(const ResetMapData& data, std::string_view figure) const;
    void Expose(Bindings& bindings);

private:
    Ref<Text> level, fame, sc, pc, vip, party, reset;
    Ref<Image> View;
    Ref<Image> Mentor;
};

} // namespace vantor
