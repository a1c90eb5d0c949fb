// Holds the foundation layer until its first real source arrives.
namespace vostrani::foundation_layer {}
