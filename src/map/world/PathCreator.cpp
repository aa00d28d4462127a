#include "engine/scene/Bindings.h"
#include "map/world/GlobalMapPath.h"

namespace vantor {

/// Holds a path while it is being laid out.
class PathCreator final : public Component {
public:
    GlobalMapPath Path;

    void CreatePath() { Path = GlobalMapPath(GetNode().LocalPosition()); }

    void Expose(Bindings& bindings) override
    {
        EXPOSE_FIELDS(Path);
        EXPOSE_METHODS(CreatePath);
    }
};

VANTOR_COMPONENT(PathCreator);

} // namespace vantor
