// Analysis window library.
