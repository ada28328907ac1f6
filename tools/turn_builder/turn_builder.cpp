// Placeholder until the turn builder lands.
namespace quellmar {}
