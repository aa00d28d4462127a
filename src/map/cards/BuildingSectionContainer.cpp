/*
 * Lays out the cards of one tier and gives the section the height that their rows need. Rows are
 * counted from the node's children, so UpdateHeight has to run after the last card is added.
 */
#include "map/cards/BuildingSectionContainer.h"

#include "core/definition/records/BuildingRecords.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "engine/widgets/Layout.h"
#include "map/cards/BuildingCardPresenter.h"

namespace vantor {

VANTOR_COMPONENT(BuildingSectionLabel);
VANTOR_COMPONENT(BuildingSectionContainer);

void BuildingSectionLabel::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(label);
}

void BuildingSectionContainer::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(buildingCard);
}

void BuildingSectionContainer::AddBuildingCard(const BuildingTemplateRaw& building)
{
    // A simple card builds nothing, so the plot and the price are mere placeholders.
    BuildingCardPresenter::AddToList(buildingCard, GetNode()).Initialize(building.TemplateID, 0, true, false, {});
}

void BuildingSectionContainer::UpdateHeight()
{
    GetNode().Require<Grid>().columns = CardsCountInRow();
    GetNode().SetSize({GetNode().Size().x, SectionHeight()});
}

int BuildingSectionContainer::CardCount() const
{
    return static_cast<int>(GetNode().Children().size());
}

int BuildingSectionContainer::CardsCountInRow() const
{
    const Grid& grid = GetNode().Require<Grid>();
    const float room = GetNode().Size().x - 2 * grid.padding.x;
    // A width of 500 with padding 10, cells of 100 and spacing 20 leaves 480 / 120, so 4 columns.
    return std::max(1, SaturatingCast<int>(room / (grid.cell.x + grid.spacing.x)));
}

// The last row has its spacing too, which sets the next heading off.
float BuildingSectionContainer::SectionHeight() const
{
    const Grid& grid = GetNode().Require<Grid>();
    // Rounds up: 9 cards in 4 columns give 12 / 4, so 3 rows, and no cards give 0.
    const int rows = (CardCount() + CardsCountInRow() - 1) / CardsCountInRow();
    return 2 * grid.padding.y + (grid.cell.y + grid.spacing.y) * static_cast<float>(rows) - 1;
}

} // namespace vantor
