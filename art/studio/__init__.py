"""What every art package shares: the palette, SVG helpers and the two things a package can make."""
