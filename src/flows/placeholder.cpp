// Holds the flows layer until its first real source arrives.
namespace vostrani::flows_layer {}
