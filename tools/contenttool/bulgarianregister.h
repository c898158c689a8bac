#pragma once

class ContentModel;

// Register labels on the Bulgarian words our table marks in every sense (гъз: груб., тюрма:
// остар.), so that a reader never takes a coarse or dated word for the neutral one: after the
// word among an English / Bulgarian sense's equivalents (задник, гъз (груб.)), and before each
// sense of its own Bulgarian / English entry ((груб.) (buttocks) ass). Call once both
// dictionaries are written; returns how many senses it labelled.
int labelBulgarianRegisters(ContentModel &model);
