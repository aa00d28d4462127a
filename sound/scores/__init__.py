"""The music, written as data. It all stays near C major, the key of the effects."""
