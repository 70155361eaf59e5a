// Comparison window library.
