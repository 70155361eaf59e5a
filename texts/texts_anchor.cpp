// Anchors the compiled-in text resources in their own library.
