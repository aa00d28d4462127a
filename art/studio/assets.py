"""The two things that an art package's assets() can yield."""

from dataclasses import dataclass

from .svg import definitions_used_by


@dataclass
class Picture:
    """A sprite. One SVG unit is one pixel of a 1920x1080 screen, and y runs down.

    name     what templates call it. Pictures with the same folder ("kit/" in "kit/panel") share an
             atlas, which is loaded and dropped as a whole.
    box      (width, height), with the pivot at the centre; or (left, top, width, height), with the
             pivot at the drawing's origin.
    slice    the borders (left, top, right, bottom) that keep their size when the sprite is stretched.
    density  texture pixels per unit: below 1 for soft glows, above 1 for what is shown enlarged.
    """

    name: str
    box: tuple
    body: str
    slice: tuple = None
    density: float = 1

    @property
    def view(self):
        return (0, 0, *self.box) if len(self.box) == 2 else self.box

    @property
    def pivot(self):
        """As fractions of the size, from the bottom-left corner."""
        left, top, width, height = self.view
        return (0.5, 0.5) if len(self.box) == 2 else (-left / width, (top + height) / height)

    def svg(self):
        left, top, width, height = self.view
        return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{left} {top} {width} {height}" '
                f'width="{round(width * self.density)}" height="{round(height * self.density)}" '
                f'preserveAspectRatio="none">{definitions_used_by(self.body)}{self.body}</svg>')


@dataclass
class Document:
    """A JSON resource that is computed with the pictures, such as a road graph. The path has no ending."""

    path: str
    content: object
