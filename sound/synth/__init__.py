"""A small synthesiser. A sound is a float array of samples: one-dimensional, or two rows for stereo."""
