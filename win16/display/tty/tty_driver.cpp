// The terminal display driver (being built).
