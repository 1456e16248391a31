# Windows host developers: what the distribution folder holds (filled later).
