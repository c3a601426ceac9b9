// Stands in for a folder whose sources do not exist yet, so its library target can be linked.
