// Class-library layer.
