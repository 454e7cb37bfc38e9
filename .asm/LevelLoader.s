	.file	"LevelLoader.cpp"
	.text
	.align 2
	.p2align 4
	.type	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0, @function
_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0:
.LFB6101:
	.cfi_startproc
	pushq	%r12
	.cfi_def_cfa_offset 16
	.cfi_offset 12, -16
	subq	%rsi, %rdx
	movq	%rsi, %r12
	pushq	%rbp
	.cfi_def_cfa_offset 24
	.cfi_offset 6, -24
	movq	%rdi, %rbp
	pushq	%rbx
	.cfi_def_cfa_offset 32
	.cfi_offset 3, -32
	movq	%rdx, %rbx
	subq	$16, %rsp
	.cfi_def_cfa_offset 48
	movq	%rdx, 8(%rsp)
	cmpq	$15, %rdx
	ja	.L11
	movq	(%rdi), %rdi
	cmpq	$1, %rdx
	jne	.L4
	movzbl	(%rsi), %eax
	movb	%al, (%rdi)
	movq	8(%rsp), %rbx
	movq	0(%rbp), %rdi
.L5:
	movq	%rbx, 8(%rbp)
	movb	$0, (%rdi,%rbx)
	addq	$16, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 32
	popq	%rbx
	.cfi_def_cfa_offset 24
	popq	%rbp
	.cfi_def_cfa_offset 16
	popq	%r12
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L4:
	.cfi_restore_state
	testq	%rdx, %rdx
	je	.L5
	jmp	.L3
	.p2align 4,,10
	.p2align 3
.L11:
	leaq	8(%rsp), %rsi
	xorl	%edx, %edx
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE9_M_createERmm@PLT
	movq	%rax, 0(%rbp)
	movq	%rax, %rdi
	movq	8(%rsp), %rax
	movq	%rax, 16(%rbp)
.L3:
	movq	%rbx, %rdx
	movq	%r12, %rsi
	call	memcpy@PLT
	movq	8(%rsp), %rbx
	movq	0(%rbp), %rdi
	jmp	.L5
	.cfi_endproc
.LFE6101:
	.size	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0, .-_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
	.section	.rodata._ZNSt6vectorI6buttonSaIS0_EE17_M_realloc_insertIJRKS0_EEEvN9__gnu_cxx17__normal_iteratorIPS0_S2_EEDpOT_.str1.1,"aMS",@progbits,1
.LC0:
	.string	"vector::_M_realloc_insert"
	.section	.text._ZNSt6vectorI6buttonSaIS0_EE17_M_realloc_insertIJRKS0_EEEvN9__gnu_cxx17__normal_iteratorIPS0_S2_EEDpOT_,"axG",@progbits,_ZNSt6vectorI6buttonSaIS0_EE17_M_realloc_insertIJRKS0_EEEvN9__gnu_cxx17__normal_iteratorIPS0_S2_EEDpOT_,comdat
	.align 2
	.p2align 4
	.weak	_ZNSt6vectorI6buttonSaIS0_EE17_M_realloc_insertIJRKS0_EEEvN9__gnu_cxx17__normal_iteratorIPS0_S2_EEDpOT_
	.type	_ZNSt6vectorI6buttonSaIS0_EE17_M_realloc_insertIJRKS0_EEEvN9__gnu_cxx17__normal_iteratorIPS0_S2_EEDpOT_, @function
_ZNSt6vectorI6buttonSaIS0_EE17_M_realloc_insertIJRKS0_EEEvN9__gnu_cxx17__normal_iteratorIPS0_S2_EEDpOT_:
.LFB5846:
	.cfi_startproc
	movabsq	$1117984489315730401, %rcx
	pushq	%r15
	.cfi_def_cfa_offset 16
	.cfi_offset 15, -16
	pushq	%r14
	.cfi_def_cfa_offset 24
	.cfi_offset 14, -24
	pushq	%r13
	.cfi_def_cfa_offset 32
	.cfi_offset 13, -32
	pushq	%r12
	.cfi_def_cfa_offset 40
	.cfi_offset 12, -40
	pushq	%rbp
	.cfi_def_cfa_offset 48
	.cfi_offset 6, -48
	pushq	%rbx
	.cfi_def_cfa_offset 56
	.cfi_offset 3, -56
	subq	$40, %rsp
	.cfi_def_cfa_offset 96
	movq	8(%rdi), %r15
	movq	(%rdi), %r13
	movq	%r15, %rax
	subq	%r13, %rax
	sarq	$2, %rax
	imulq	%rcx, %rax
	movabsq	$69874030582233150, %rcx
	cmpq	%rcx, %rax
	je	.L31
	cmpq	%r15, %r13
	movl	$1, %ecx
	movq	%rsi, %rbx
	movq	%rdi, %r14
	cmovne	%rax, %rcx
	xorl	%esi, %esi
	addq	%rcx, %rax
	movq	%rbx, %rcx
	setc	%sil
	subq	%r13, %rcx
	testq	%rsi, %rsi
	jne	.L24
	testq	%rax, %rax
	jne	.L32
	movq	$0, 8(%rsp)
	movl	$132, %r12d
	xorl	%ebp, %ebp
.L18:
	movdqu	(%rdx), %xmm0
	movdqu	16(%rdx), %xmm1
	movdqu	32(%rdx), %xmm2
	movdqu	48(%rdx), %xmm3
	movdqu	64(%rdx), %xmm4
	movdqu	80(%rdx), %xmm5
	movups	%xmm0, 0(%rbp,%rcx)
	movdqu	96(%rdx), %xmm6
	movdqu	112(%rdx), %xmm7
	movups	%xmm1, 16(%rbp,%rcx)
	movl	128(%rdx), %eax
	movups	%xmm2, 32(%rbp,%rcx)
	movups	%xmm3, 48(%rbp,%rcx)
	movl	%eax, 128(%rbp,%rcx)
	movups	%xmm4, 64(%rbp,%rcx)
	movups	%xmm5, 80(%rbp,%rcx)
	movups	%xmm6, 96(%rbp,%rcx)
	movups	%xmm7, 112(%rbp,%rcx)
	cmpq	%r13, %rbx
	je	.L19
	movq	%rbp, %rdx
	movq	%r13, %rax
	.p2align 4,,10
	.p2align 3
.L20:
	movdqu	(%rax), %xmm0
	movdqu	16(%rax), %xmm1
	addq	$132, %rax
	addq	$132, %rdx
	movdqu	-100(%rax), %xmm2
	movdqu	-84(%rax), %xmm3
	movdqu	-68(%rax), %xmm4
	movdqu	-52(%rax), %xmm5
	movups	%xmm0, -132(%rdx)
	movdqu	-36(%rax), %xmm6
	movdqu	-20(%rax), %xmm7
	movups	%xmm1, -116(%rdx)
	movl	-4(%rax), %ecx
	movups	%xmm2, -100(%rdx)
	movups	%xmm3, -84(%rdx)
	movups	%xmm4, -68(%rdx)
	movups	%xmm5, -52(%rdx)
	movups	%xmm6, -36(%rdx)
	movups	%xmm7, -20(%rdx)
	movl	%ecx, -4(%rdx)
	cmpq	%rbx, %rax
	jne	.L20
	leaq	-132(%rbx), %rax
	movabsq	$1117984489315730401, %rdx
	subq	%r13, %rax
	shrq	$2, %rax
	imulq	%rdx, %rax
	movabsq	$4611686018427387903, %rdx
	andq	%rdx, %rax
	addq	$2, %rax
	movq	%rax, %rdx
	salq	$5, %rdx
	addq	%rdx, %rax
	leaq	0(%rbp,%rax,4), %r12
.L19:
	cmpq	%r15, %rbx
	je	.L21
	subq	%rbx, %r15
	movq	%r12, %rdi
	movq	%rbx, %rsi
	movabsq	$1117984489315730401, %rdx
	leaq	-132(%r15), %rax
	shrq	$2, %rax
	imulq	%rdx, %rax
	movabsq	$4611686018427387903, %rdx
	andq	%rdx, %rax
	addq	$1, %rax
	movq	%rax, %r15
	salq	$5, %r15
	addq	%rax, %r15
	salq	$2, %r15
	movq	%r15, %rdx
	addq	%r15, %r12
	call	memcpy@PLT
.L21:
	testq	%r13, %r13
	je	.L22
	movq	16(%r14), %rsi
	movq	%r13, %rdi
	subq	%r13, %rsi
	call	_ZdlPvm@PLT
.L22:
	movq	8(%rsp), %rax
	movq	%rbp, (%r14)
	movq	%r12, 8(%r14)
	movq	%rax, 16(%r14)
	addq	$40, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 56
	popq	%rbx
	.cfi_def_cfa_offset 48
	popq	%rbp
	.cfi_def_cfa_offset 40
	popq	%r12
	.cfi_def_cfa_offset 32
	popq	%r13
	.cfi_def_cfa_offset 24
	popq	%r14
	.cfi_def_cfa_offset 16
	popq	%r15
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L24:
	.cfi_restore_state
	movabsq	$9223372036854775800, %r12
.L17:
	movq	%r12, %rdi
	movq	%rdx, 24(%rsp)
	movq	%rcx, 16(%rsp)
	call	_Znwm@PLT
	movq	16(%rsp), %rcx
	movq	24(%rsp), %rdx
	movq	%rax, %rbp
	leaq	(%rax,%r12), %rax
	movq	%rax, 8(%rsp)
	leaq	132(%rbp), %r12
	jmp	.L18
.L32:
	movabsq	$69874030582233150, %rsi
	cmpq	%rsi, %rax
	cmova	%rsi, %rax
	movq	%rax, %r12
	salq	$5, %r12
	addq	%rax, %r12
	salq	$2, %r12
	jmp	.L17
.L31:
	leaq	.LC0(%rip), %rdi
	call	_ZSt20__throw_length_errorPKc@PLT
	.cfi_endproc
.LFE5846:
	.size	_ZNSt6vectorI6buttonSaIS0_EE17_M_realloc_insertIJRKS0_EEEvN9__gnu_cxx17__normal_iteratorIPS0_S2_EEDpOT_, .-_ZNSt6vectorI6buttonSaIS0_EE17_M_realloc_insertIJRKS0_EEEvN9__gnu_cxx17__normal_iteratorIPS0_S2_EEDpOT_
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC7:
	.string	"xml/levels.xml"
.LC8:
	.string	"type"
.LC9:
	.string	"button"
.LC16:
	.string	"xml/buttons.xml"
.LC17:
	.string	"speed"
.LC18:
	.string	"red"
.LC19:
	.string	"green"
.LC20:
	.string	"blue"
	.section	.text.unlikely,"ax",@progbits
	.align 2
.LCOLDB23:
	.text
.LHOTB23:
	.align 2
	.p2align 4
	.globl	_ZN8halvoria9loadLevelEv
	.type	_ZN8halvoria9loadLevelEv, @function
_ZN8halvoria9loadLevelEv:
.LFB5223:
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDA5223
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset 6, -16
	movq	%rsp, %rbp
	.cfi_def_cfa_register 6
	pushq	%r15
	.cfi_offset 15, -24
	movq	%rdi, %r15
	pushq	%r14
	leaq	-224(%rbp), %rax
	pushq	%r13
	pushq	%r12
	pushq	%rbx
	subq	$520, %rsp
	.cfi_offset 14, -32
	.cfi_offset 13, -40
	.cfi_offset 12, -48
	.cfi_offset 3, -56
	cmpl	$102, 116(%rdi)
	movq	%rax, -464(%rbp)
	je	.L167
.L34:
	movq	-464(%rbp), %r12
	leaq	-384(%rbp), %rbx
	movl	$0, 1088(%r15)
	leaq	-400(%rbp), %r14
	movq	%r12, %rdi
.LEHB0:
	call	_ZN11XmlSettingsC1Ev@PLT
.LEHE0:
	movq	%rbx, -400(%rbp)
	leaq	14+.LC7(%rip), %rdx
	movq	%r14, %rdi
	leaq	-14(%rdx), %rsi
.LEHB1:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE1:
	leaq	-368(%rbp), %rax
	movq	%r14, %rsi
	movq	%rax, %rdi
	movq	%rax, -456(%rbp)
	movq	%rax, %r13
.LEHB2:
	call	_ZN2tk15resolveDataPathERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
.LEHE2:
	xorl	%edx, %edx
	movq	%r13, %rsi
	movq	%r12, %rdi
.LEHB3:
	call	_ZN11XmlSettings8loadFileERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEb@PLT
.LEHE3:
	movq	-368(%rbp), %rdi
	leaq	-352(%rbp), %r13
	movl	%eax, %r12d
	cmpq	%r13, %rdi
	je	.L36
	movq	-352(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L36:
	movq	-400(%rbp), %rdi
	cmpq	%rbx, %rdi
	je	.L37
	movq	-384(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L37:
	testb	%r12b, %r12b
	je	.L39
	movq	%r13, -368(%rbp)
	movl	116(%r15), %edx
	movb	$108, -348(%rbp)
	movq	-456(%rbp), %rsi
	movb	$0, -347(%rbp)
	movq	-464(%rbp), %rdi
	movl	$1702258028, -352(%rbp)
	movq	$5, -360(%rbp)
.LEHB4:
	call	_ZN11XmlSettings7pushTagERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEi@PLT
.LEHE4:
	movq	-368(%rbp), %rdi
	cmpq	%r13, %rdi
	je	.L40
	movq	-352(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L40:
	movl	$28271, %edx
	movq	%r13, -368(%rbp)
	movq	-456(%rbp), %rsi
	movw	%dx, -348(%rbp)
	movq	-464(%rbp), %rdi
	movl	$1953789282, -352(%rbp)
	movq	$6, -360(%rbp)
	movb	$0, -346(%rbp)
.LEHB5:
	call	_ZN11XmlSettings10getNumTagsERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
.LEHE5:
	movq	-368(%rbp), %rdi
	movl	%eax, -484(%rbp)
	cmpq	%r13, %rdi
	je	.L41
	movq	-352(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L41:
	movl	-484(%rbp), %eax
	xorl	%r12d, %r12d
	testl	%eax, %eax
	jg	.L42
	.p2align 4,,10
	.p2align 3
.L47:
	movq	-464(%rbp), %rdi
.LEHB6:
	call	_ZN11XmlSettings6popTagEv@PLT
	cmpl	$105, 116(%r15)
	je	.L168
.L39:
	movq	%rbx, -400(%rbp)
	leaq	15+.LC16(%rip), %rdx
	movq	%r14, %rdi
	leaq	-15(%rdx), %rsi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE6:
	movq	-456(%rbp), %r12
	movq	%r14, %rsi
	movq	%r12, %rdi
.LEHB7:
	call	_ZN2tk15resolveDataPathERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE@PLT
.LEHE7:
	movq	-464(%rbp), %rdi
	xorl	%edx, %edx
	movq	%r12, %rsi
.LEHB8:
	call	_ZN11XmlSettings8loadFileERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEb@PLT
.LEHE8:
	movq	-368(%rbp), %rdi
	movl	%eax, %r12d
	cmpq	%r13, %rdi
	je	.L89
	movq	-352(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L89:
	movq	-400(%rbp), %rdi
	cmpq	%rbx, %rdi
	je	.L90
	movq	-384(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L90:
	testb	%r12b, %r12b
	je	.L91
	movq	208(%r15), %rax
	movq	200(%r15), %rcx
	movq	%rax, -480(%rbp)
	cmpq	%rax, %rcx
	je	.L91
	movq	%rcx, -448(%rbp)
	.p2align 4,,10
	.p2align 3
.L102:
	movq	-448(%rbp), %rax
	leaq	5+.LC17(%rip), %rdx
	movq	-456(%rbp), %rdi
	leaq	-5(%rdx), %rsi
	movl	(%rax), %r12d
	movq	%r13, -368(%rbp)
.LEHB9:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE9:
	movq	%rbx, -400(%rbp)
	leaq	6+.LC9(%rip), %rdx
	movq	%r14, %rdi
	leaq	-6(%rdx), %rsi
.LEHB10:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE10:
	movq	-456(%rbp), %rdx
	movl	%r12d, %ecx
	pxor	%xmm0, %xmm0
	movq	%r14, %rsi
	movq	-464(%rbp), %rdi
.LEHB11:
	call	_ZN11XmlSettings12getAttributeERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES7_di@PLT
.LEHE11:
	addsd	%xmm0, %xmm0
	movq	-448(%rbp), %rax
	movq	-400(%rbp), %rdi
	cvtsd2ss	%xmm0, %xmm0
	movss	%xmm0, 104(%rax)
	cmpq	%rbx, %rdi
	je	.L92
	movq	-384(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L92:
	movq	-368(%rbp), %rdi
	cmpq	%r13, %rdi
	je	.L93
	movq	-352(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L93:
	movq	%r13, -368(%rbp)
	leaq	3+.LC18(%rip), %rdx
	movq	-456(%rbp), %rdi
	leaq	-3(%rdx), %rsi
.LEHB12:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE12:
	movq	%rbx, -400(%rbp)
	leaq	6+.LC9(%rip), %rdx
	movq	%r14, %rdi
	leaq	-6(%rdx), %rsi
.LEHB13:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE13:
	movq	-456(%rbp), %rdx
	movl	%r12d, %r8d
	xorl	%ecx, %ecx
	movq	%r14, %rsi
	movq	-464(%rbp), %rdi
.LEHB14:
	call	_ZN11XmlSettings12getAttributeERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES7_ii@PLT
.LEHE14:
	movq	-448(%rbp), %rcx
	movq	-400(%rbp), %rdi
	movl	%eax, 92(%rcx)
	cmpq	%rbx, %rdi
	je	.L94
	movq	-384(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L94:
	movq	-368(%rbp), %rdi
	cmpq	%r13, %rdi
	je	.L95
	movq	-352(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L95:
	movq	%r13, -368(%rbp)
	leaq	5+.LC19(%rip), %rdx
	movq	-456(%rbp), %rdi
	leaq	-5(%rdx), %rsi
.LEHB15:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE15:
	movq	%rbx, -400(%rbp)
	leaq	6+.LC9(%rip), %rdx
	movq	%r14, %rdi
	leaq	-6(%rdx), %rsi
.LEHB16:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE16:
	movq	-456(%rbp), %rdx
	movl	%r12d, %r8d
	xorl	%ecx, %ecx
	movq	%r14, %rsi
	movq	-464(%rbp), %rdi
.LEHB17:
	call	_ZN11XmlSettings12getAttributeERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES7_ii@PLT
.LEHE17:
	movq	-448(%rbp), %rcx
	movq	-400(%rbp), %rdi
	movl	%eax, 96(%rcx)
	cmpq	%rbx, %rdi
	je	.L96
	movq	-384(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L96:
	movq	-368(%rbp), %rdi
	cmpq	%r13, %rdi
	je	.L97
	movq	-352(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L97:
	movq	%r13, -368(%rbp)
	leaq	4+.LC20(%rip), %rdx
	movq	-456(%rbp), %rdi
	leaq	-4(%rdx), %rsi
.LEHB18:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE18:
	movq	%rbx, -400(%rbp)
	leaq	6+.LC9(%rip), %rdx
	movq	%r14, %rdi
	leaq	-6(%rdx), %rsi
.LEHB19:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE19:
	movq	-456(%rbp), %rdx
	movl	%r12d, %r8d
	xorl	%ecx, %ecx
	movq	%r14, %rsi
	movq	-464(%rbp), %rdi
.LEHB20:
	call	_ZN11XmlSettings12getAttributeERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES7_ii@PLT
.LEHE20:
	movq	-448(%rbp), %rdx
	movq	-400(%rbp), %rdi
	movl	%eax, 100(%rdx)
	cmpq	%rbx, %rdi
	je	.L98
	movq	-384(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L98:
	movq	-368(%rbp), %rdi
	cmpq	%r13, %rdi
	je	.L99
	movq	-352(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L99:
	movl	520(%r15), %edx
	pxor	%xmm0, %xmm0
	movq	-448(%rbp), %rcx
	movl	%edx, %eax
	shrl	$31, %eax
	addl	%edx, %eax
	movl	$2, %edx
	sarl	%eax
	cvtsi2ssl	%eax, %xmm0
	movslq	48(%r15), %rax
	movl	$0x00000000, 112(%rcx)
	cmpl	%edx, %eax
	cmovg	%rdx, %rax
	xorl	%edx, %edx
	movss	%xmm0, 108(%rcx)
	testl	%eax, %eax
	cmovs	%rdx, %rax
	leaq	_ZZN12_GLOBAL__N_18fillToneERK8halvoriaR11XmlSettingsR6buttonE14pressRingSteps(%rip), %rdx
	cmpb	$0, 52(%r15)
	movss	(%rdx,%rax,4), %xmm0
	movss	%xmm0, 116(%rcx)
	je	.L100
	pxor	%xmm0, %xmm0
	cvtss2sd	104(%rcx), %xmm0
	addsd	.LC21(%rip), %xmm0
	cvtsd2ss	%xmm0, %xmm0
	movss	%xmm0, 104(%rcx)
.L100:
	cmpb	$0, 53(%r15)
	je	.L101
	movq	-448(%rbp), %rax
	pxor	%xmm0, %xmm0
	cvtss2sd	104(%rax), %xmm0
	addsd	.LC21(%rip), %xmm0
	cvtsd2ss	%xmm0, %xmm0
	cvtss2sd	%xmm0, %xmm0
	mulsd	.LC22(%rip), %xmm0
	cvtsd2ss	%xmm0, %xmm0
	movss	%xmm0, 104(%rax)
.L101:
	addq	$132, -448(%rbp)
	movq	-448(%rbp), %rax
	cmpq	%rax, -480(%rbp)
	jne	.L102
.L91:
	leaq	16+_ZTV13TiXmlDocument(%rip), %rax
	movq	-112(%rbp), %rdi
	movb	$0, 1048(%r15)
	movq	%rax, -224(%rbp)
	leaq	-96(%rbp), %rax
	cmpq	%rax, %rdi
	je	.L111
	movq	-96(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L111:
	movq	-464(%rbp), %rdi
	call	_ZN9TiXmlNodeD2Ev@PLT
	leaq	-40(%rbp), %rsp
	popq	%rbx
	popq	%r12
	popq	%r13
	popq	%r14
	popq	%r15
	popq	%rbp
	.cfi_remember_state
	.cfi_def_cfa 7, 8
	ret
	.p2align 4,,10
	.p2align 3
.L170:
	.cfi_restore_state
	testb	%al, %al
	je	.L70
	movsd	.LC4(%rip), %xmm4
	movss	.LC5(%rip), %xmm5
.L69:
	movq	-352(%rbp), %xmm3
	unpcklpd	%xmm4, %xmm4
	mulpd	%xmm4, %xmm0
	cvtps2pd	%xmm3, %xmm3
	mulpd	%xmm4, %xmm3
	mulpd	%xmm6, %xmm4
	cvtpd2ps	%xmm0, %xmm0
	movlps	%xmm0, -364(%rbp)
	shufps	$0xe5, %xmm0, %xmm0
	addss	%xmm5, %xmm0
	cvtpd2ps	%xmm3, %xmm2
	movsd	.LC2(%rip), %xmm3
	movlps	%xmm2, -352(%rbp)
	shufps	$0xe5, %xmm2, %xmm2
	addss	%xmm5, %xmm2
	cvtpd2ps	%xmm4, %xmm4
	movlps	%xmm4, -340(%rbp)
	unpcklpd	%xmm3, %xmm3
	movss	%xmm0, -360(%rbp)
	mulpd	%xmm3, %xmm1
	movss	%xmm2, -348(%rbp)
	cvtpd2ps	%xmm1, %xmm1
	movlps	%xmm1, -328(%rbp)
.L70:
	movl	-368(%rbp), %eax
	testl	%eax, %eax
	jne	.L169
	movq	-456(%rbp), %rdi
.LEHB21:
	call	_Z9orbitStepR6button@PLT
	movq	.LC15(%rip), %rax
	movq	256(%r15), %rsi
	movl	$255, -268(%rbp)
	movq	%rax, -276(%rbp)
	cmpq	264(%r15), %rsi
	je	.L84
	movdqa	-368(%rbp), %xmm6
	addq	$132, %rsi
	movups	%xmm6, -132(%rsi)
	movdqa	-352(%rbp), %xmm6
	movups	%xmm6, -116(%rsi)
	movdqa	-336(%rbp), %xmm5
	movups	%xmm5, -100(%rsi)
	movdqa	-320(%rbp), %xmm6
	movups	%xmm6, -84(%rsi)
	movdqa	-304(%rbp), %xmm4
	movups	%xmm4, -68(%rsi)
	movdqa	-288(%rbp), %xmm5
	movups	%xmm5, -52(%rsi)
	movdqa	-272(%rbp), %xmm6
	movups	%xmm6, -36(%rsi)
	movdqa	-256(%rbp), %xmm4
	movups	%xmm4, -20(%rsi)
	movl	-240(%rbp), %eax
	movl	%eax, -4(%rsi)
	movq	%rsi, 256(%r15)
.L85:
	addl	$1, %r12d
	cmpl	%r12d, -484(%rbp)
	je	.L47
.L42:
	movq	-456(%rbp), %rdi
	movl	$16, %ecx
	xorl	%eax, %eax
	movq	%rbx, -400(%rbp)
	leaq	4+.LC8(%rip), %rdx
	rep stosq
	leaq	-4(%rdx), %rsi
	movl	$0, (%rdi)
	movq	%r14, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE21:
	leaq	-416(%rbp), %rcx
	leaq	-432(%rbp), %rax
	movq	%rcx, -432(%rbp)
	leaq	6+.LC9(%rip), %rdx
	movq	%rax, %rdi
	leaq	-6(%rdx), %rsi
	movq	%rcx, -448(%rbp)
	movq	%rax, -480(%rbp)
.LEHB22:
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE12_M_constructIPKcEEvT_S8_St20forward_iterator_tag.isra.0
.LEHE22:
	movq	-480(%rbp), %rsi
	movl	%r12d, %r8d
	xorl	%ecx, %ecx
	movq	%r14, %rdx
	movq	-464(%rbp), %rdi
.LEHB23:
	call	_ZN11XmlSettings12getAttributeERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES7_ii@PLT
.LEHE23:
	movq	-432(%rbp), %rdi
	movq	-448(%rbp), %rcx
	movl	%eax, -368(%rbp)
	cmpq	%rcx, %rdi
	je	.L44
	movq	-416(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L44:
	movq	-400(%rbp), %rdi
	cmpq	%rbx, %rdi
	je	.L45
	movq	-384(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L45:
	cmpl	$13, -368(%rbp)
	ja	.L85
	movq	%rbx, -400(%rbp)
	movl	%r12d, %ecx
	movq	%r14, %rdx
	movzwl	.LC10(%rip), %eax
	movq	$1, -392(%rbp)
	movq	-480(%rbp), %rsi
	pxor	%xmm0, %xmm0
	movw	%ax, -384(%rbp)
	movq	-448(%rbp), %rax
	movb	$0, -410(%rbp)
	movq	-464(%rbp), %rdi
	movq	%rax, -432(%rbp)
	movl	$28271, %eax
	movl	$1953789282, -416(%rbp)
	movw	%ax, -412(%rbp)
	movq	$6, -424(%rbp)
.LEHB24:
	call	_ZN11XmlSettings12getAttributeERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES7_di@PLT
.LEHE24:
	movq	-432(%rbp), %rdi
	movq	-448(%rbp), %rax
	movsd	%xmm0, -512(%rbp)
	cmpq	%rax, %rdi
	je	.L48
	movq	-416(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L48:
	movq	-400(%rbp), %rdi
	cmpq	%rbx, %rdi
	je	.L49
	movq	-384(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L49:
	movq	%rbx, -400(%rbp)
	movl	%r12d, %ecx
	movq	%r14, %rdx
	movzwl	.LC12(%rip), %eax
	movq	$1, -392(%rbp)
	movq	-480(%rbp), %rsi
	pxor	%xmm0, %xmm0
	movw	%ax, -384(%rbp)
	movq	-448(%rbp), %rax
	movb	$0, -410(%rbp)
	movq	-464(%rbp), %rdi
	movq	%rax, -432(%rbp)
	movl	$28271, %eax
	movl	$1953789282, -416(%rbp)
	movw	%ax, -412(%rbp)
	movq	$6, -424(%rbp)
.LEHB25:
	call	_ZN11XmlSettings12getAttributeERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES7_di@PLT
.LEHE25:
	movq	-432(%rbp), %rdi
	movq	-448(%rbp), %rax
	movsd	%xmm0, -496(%rbp)
	cmpq	%rax, %rdi
	je	.L50
	movq	-416(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L50:
	movq	-400(%rbp), %rdi
	cmpq	%rbx, %rdi
	je	.L51
	movq	-384(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L51:
	movq	%rbx, -400(%rbp)
	movl	%r12d, %ecx
	movq	-448(%rbp), %rax
	pxor	%xmm0, %xmm0
	movl	$1634227064, (%rbx)
	movq	-480(%rbp), %rsi
	movq	%r14, %rdx
	movq	%rax, -432(%rbp)
	movl	$28271, %eax
	movq	-464(%rbp), %rdi
	movl	$1919250529, 3(%rbx)
	movl	$1953789282, -416(%rbp)
	movq	$7, -392(%rbp)
	movb	$0, -377(%rbp)
	movw	%ax, -412(%rbp)
	movq	$6, -424(%rbp)
	movb	$0, -410(%rbp)
.LEHB26:
	call	_ZN11XmlSettings12getAttributeERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES7_di@PLT
.LEHE26:
	movq	-432(%rbp), %rdi
	movq	-448(%rbp), %rax
	movsd	%xmm0, -520(%rbp)
	cmpq	%rax, %rdi
	je	.L52
	movq	-416(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L52:
	movq	-400(%rbp), %rdi
	cmpq	%rbx, %rdi
	je	.L53
	movq	-384(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L53:
	movq	%rbx, -400(%rbp)
	movl	%r12d, %ecx
	movq	-448(%rbp), %rax
	pxor	%xmm0, %xmm0
	movl	$1634227065, (%rbx)
	movq	-480(%rbp), %rsi
	movq	%r14, %rdx
	movq	%rax, -432(%rbp)
	movl	$28271, %eax
	movq	-464(%rbp), %rdi
	movl	$1919250529, 3(%rbx)
	movl	$1953789282, -416(%rbp)
	movq	$7, -392(%rbp)
	movb	$0, -377(%rbp)
	movw	%ax, -412(%rbp)
	movq	$6, -424(%rbp)
	movb	$0, -410(%rbp)
.LEHB27:
	call	_ZN11XmlSettings12getAttributeERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES7_di@PLT
.LEHE27:
	movq	-432(%rbp), %rdi
	movq	-448(%rbp), %rax
	movsd	%xmm0, -528(%rbp)
	cmpq	%rax, %rdi
	je	.L54
	movq	-416(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L54:
	movq	-400(%rbp), %rdi
	cmpq	%rbx, %rdi
	je	.L55
	movq	-384(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L55:
	movabsq	$7947008797474646131, %rax
	movq	%rbx, -400(%rbp)
	movl	%r12d, %ecx
	movl	$22627, %r10d
	movq	%rax, (%rbx)
	movl	$28271, %r11d
	pxor	%xmm0, %xmm0
	movq	%r14, %rdx
	movq	-448(%rbp), %rax
	movw	%r10w, 8(%rbx)
	movw	%r11w, -412(%rbp)
	movq	-480(%rbp), %rsi
	movb	$0, -374(%rbp)
	movq	-464(%rbp), %rdi
	movq	$10, -392(%rbp)
	movq	%rax, -432(%rbp)
	movl	$1953789282, -416(%rbp)
	movq	$6, -424(%rbp)
	movb	$0, -410(%rbp)
.LEHB28:
	call	_ZN11XmlSettings12getAttributeERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES7_di@PLT
.LEHE28:
	movq	-432(%rbp), %rdi
	movq	-448(%rbp), %rax
	movsd	%xmm0, -536(%rbp)
	cmpq	%rax, %rdi
	je	.L56
	movq	-416(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L56:
	movq	-400(%rbp), %rdi
	cmpq	%rbx, %rdi
	je	.L57
	movq	-384(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L57:
	movabsq	$7947008797474646131, %rax
	movq	%rbx, -400(%rbp)
	movl	%r12d, %ecx
	movl	$22883, %r8d
	movq	%rax, (%rbx)
	movl	$28271, %r9d
	pxor	%xmm0, %xmm0
	movq	%r14, %rdx
	movq	-448(%rbp), %rax
	movw	%r8w, 8(%rbx)
	movw	%r9w, -412(%rbp)
	movq	-480(%rbp), %rsi
	movb	$0, -374(%rbp)
	movq	-464(%rbp), %rdi
	movq	$10, -392(%rbp)
	movq	%rax, -432(%rbp)
	movl	$1953789282, -416(%rbp)
	movq	$6, -424(%rbp)
	movb	$0, -410(%rbp)
.LEHB29:
	call	_ZN11XmlSettings12getAttributeERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES7_di@PLT
.LEHE29:
	movq	-432(%rbp), %rdi
	movq	-448(%rbp), %rax
	movsd	%xmm0, -544(%rbp)
	cmpq	%rax, %rdi
	je	.L58
	movq	-416(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L58:
	movq	-400(%rbp), %rdi
	cmpq	%rbx, %rdi
	je	.L59
	movq	-384(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L59:
	movq	%rbx, -400(%rbp)
	movl	%r12d, %r8d
	xorl	%ecx, %ecx
	movq	%r14, %rdx
	movq	-448(%rbp), %rax
	movl	$28271, %edi
	movb	$104, 4(%rbx)
	movl	$1952533880, (%rbx)
	movq	-480(%rbp), %rsi
	movw	%di, -412(%rbp)
	movq	-464(%rbp), %rdi
	movq	$5, -392(%rbp)
	movb	$0, -379(%rbp)
	movq	%rax, -432(%rbp)
	movl	$1953789282, -416(%rbp)
	movq	$6, -424(%rbp)
	movb	$0, -410(%rbp)
.LEHB30:
	call	_ZN11XmlSettings12getAttributeERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES7_ii@PLT
.LEHE30:
	movl	%eax, -488(%rbp)
	movq	-432(%rbp), %rdi
	movq	-448(%rbp), %rax
	cmpq	%rax, %rdi
	je	.L60
	movq	-416(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L60:
	movq	-400(%rbp), %rdi
	cmpq	%rbx, %rdi
	je	.L61
	movq	-384(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L61:
	movq	%rbx, -400(%rbp)
	movl	%r12d, %r8d
	xorl	%ecx, %ecx
	movq	%r14, %rdx
	movq	-448(%rbp), %rax
	movl	$28271, %esi
	movb	$104, 4(%rbx)
	movl	$1952533881, (%rbx)
	movq	-464(%rbp), %rdi
	movw	%si, -412(%rbp)
	movq	-480(%rbp), %rsi
	movq	$5, -392(%rbp)
	movb	$0, -379(%rbp)
	movq	%rax, -432(%rbp)
	movl	$1953789282, -416(%rbp)
	movq	$6, -424(%rbp)
	movb	$0, -410(%rbp)
.LEHB31:
	call	_ZN11XmlSettings12getAttributeERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES7_ii@PLT
.LEHE31:
	movl	%eax, -548(%rbp)
	movq	-432(%rbp), %rdi
	movq	-448(%rbp), %rax
	cmpq	%rax, %rdi
	je	.L62
	movq	-416(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L62:
	movq	-400(%rbp), %rdi
	cmpq	%rbx, %rdi
	je	.L63
	movq	-384(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L63:
	movq	-448(%rbp), %rax
	movl	$28271, %ecx
	movq	%r14, %rdx
	movq	%rbx, -400(%rbp)
	movw	%cx, -412(%rbp)
	pxor	%xmm0, %xmm0
	movl	%r12d, %ecx
	movq	-480(%rbp), %rsi
	movl	$1886216548, (%rbx)
	movq	-464(%rbp), %rdi
	movl	$1735289200, 3(%rbx)
	movq	%rax, -432(%rbp)
	movq	$7, -392(%rbp)
	movb	$0, -377(%rbp)
	movl	$1953789282, -416(%rbp)
	movq	$6, -424(%rbp)
	movb	$0, -410(%rbp)
.LEHB32:
	call	_ZN11XmlSettings12getAttributeERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES7_di@PLT
.LEHE32:
	movq	-432(%rbp), %rdi
	movq	-448(%rbp), %rax
	cmpq	%rax, %rdi
	je	.L64
	movq	-416(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L64:
	movq	-400(%rbp), %rdi
	cmpq	%rbx, %rdi
	je	.L65
	movq	-384(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L65:
	movq	%rbx, -400(%rbp)
	movl	$28271, %edx
	movabsq	$8751735851679769974, %rax
	movq	-480(%rbp), %rsi
	movq	%rax, (%rbx)
	movl	%r12d, %ecx
	movq	-448(%rbp), %rax
	pxor	%xmm0, %xmm0
	movw	%dx, -412(%rbp)
	movq	%r14, %rdx
	movq	-464(%rbp), %rdi
	movq	$8, -392(%rbp)
	movb	$0, -376(%rbp)
	movq	%rax, -432(%rbp)
	movl	$1953789282, -416(%rbp)
	movq	$6, -424(%rbp)
	movb	$0, -410(%rbp)
.LEHB33:
	call	_ZN11XmlSettings12getAttributeERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES7_di@PLT
.LEHE33:
	movsd	-512(%rbp), %xmm5
	movsd	-520(%rbp), %xmm7
	movsd	-536(%rbp), %xmm1
	movq	-432(%rbp), %rdi
	movq	-448(%rbp), %rax
	movhpd	-528(%rbp), %xmm7
	movhpd	-496(%rbp), %xmm5
	movhpd	-544(%rbp), %xmm1
	movaps	%xmm7, -480(%rbp)
	movaps	%xmm5, -512(%rbp)
	cmpq	%rax, %rdi
	je	.L66
	movq	-416(%rbp), %rax
	movaps	%xmm1, -448(%rbp)
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
	movapd	-448(%rbp), %xmm1
.L66:
	movq	-400(%rbp), %rdi
	cmpq	%rbx, %rdi
	je	.L67
	movq	-384(%rbp), %rax
	movaps	%xmm1, -448(%rbp)
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
	movapd	-448(%rbp), %xmm1
.L67:
	movq	.LC1(%rip), %rdx
	movzbl	53(%r15), %eax
	movq	%rdx, %xmm2
	testb	%al, %al
	jne	.L68
	movl	48(%r15), %ecx
	pxor	%xmm2, %xmm2
	leal	1(%rcx), %edx
	cvtsi2sdl	%edx, %xmm2
.L68:
	movq	108(%r15), %xmm7
	movapd	-480(%rbp), %xmm6
	unpcklpd	%xmm2, %xmm2
	addpd	%xmm1, %xmm1
	movabsq	$4596222327980556288, %rdx
	cmpb	$0, 52(%r15)
	movl	$0x00000000, -356(%rbp)
	cvtdq2pd	%xmm7, %xmm0
	mulpd	%xmm2, %xmm6
	movl	$0, -344(%rbp)
	mulpd	-512(%rbp), %xmm0
	cvtpd2ps	%xmm1, %xmm3
	movl	$0x00000000, -332(%rbp)
	movss	%xmm3, -328(%rbp)
	shufps	$0xe5, %xmm3, %xmm3
	movq	$0, -320(%rbp)
	movq	$0, -312(%rbp)
	movq	%rdx, -304(%rbp)
	mulpd	%xmm2, %xmm0
	movb	$0, -244(%rbp)
	movl	$0x00000000, -296(%rbp)
	movq	$0, -284(%rbp)
	movl	$0, -240(%rbp)
	movl	$2, -248(%rbp)
	cvtpd2ps	%xmm0, %xmm2
	movlps	%xmm2, -364(%rbp)
	movq	%xmm2, -352(%rbp)
	cvtpd2ps	%xmm6, %xmm2
	movlps	%xmm2, -340(%rbp)
	pxor	%xmm2, %xmm2
	cvtsi2ssl	-488(%rbp), %xmm2
	movss	%xmm3, -324(%rbp)
	movss	%xmm2, -292(%rbp)
	pxor	%xmm2, %xmm2
	cvtsi2ssl	-548(%rbp), %xmm2
	movss	%xmm2, -288(%rbp)
	je	.L170
	movsd	.LC2(%rip), %xmm4
	movss	.LC3(%rip), %xmm5
	jmp	.L69
	.p2align 4,,10
	.p2align 3
.L169:
	movq	208(%r15), %rsi
	cmpq	216(%r15), %rsi
	je	.L87
	movdqa	-368(%rbp), %xmm5
	addq	$132, %rsi
	movups	%xmm5, -132(%rsi)
	movdqa	-352(%rbp), %xmm7
	movups	%xmm7, -116(%rsi)
	movdqa	-336(%rbp), %xmm6
	movups	%xmm6, -100(%rsi)
	movdqa	-320(%rbp), %xmm4
	movups	%xmm4, -84(%rsi)
	movdqa	-304(%rbp), %xmm5
	movups	%xmm5, -68(%rsi)
	movdqa	-288(%rbp), %xmm7
	movups	%xmm7, -52(%rsi)
	movdqa	-272(%rbp), %xmm6
	movups	%xmm6, -36(%rsi)
	movdqa	-256(%rbp), %xmm4
	movups	%xmm4, -20(%rsi)
	movl	-240(%rbp), %eax
	movl	%eax, -4(%rsi)
	movq	%rsi, 208(%r15)
	jmp	.L85
	.p2align 4,,10
	.p2align 3
.L167:
	movl	48(%rdi), %edi
	leaq	-208(%rbp), %rbx
.LEHB34:
	call	_Z12deviceAssetsi@PLT
.LEHE34:
	subq	$8, %rsp
	xorl	%r9d, %r9d
	movss	.LC6(%rip), %xmm0
	movl	60(%rax), %edx
	movq	%rbx, -224(%rbp)
	movabsq	$7236281031296052803, %rax
	leaq	1000(%r15), %rdi
	movq	%rax, -208(%rbp)
	movq	-464(%rbp), %rsi
	movl	$1, %r8d
	movl	$1, %ecx
	movl	$1718907950, -200(%rbp)
	movq	$12, -216(%rbp)
	movb	$0, -196(%rbp)
	pushq	$0
.LEHB35:
	.cfi_escape 0x2e,0x10
	call	_ZN2tk12TrueTypeFont8loadFontERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEibbbfi@PLT
.LEHE35:
	movq	-224(%rbp), %rdi
	popq	%rcx
	popq	%rsi
	cmpq	%rbx, %rdi
	je	.L34
	movq	-208(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
	jmp	.L34
	.p2align 4,,10
	.p2align 3
.L168:
	movl	124(%r15), %edx
	movl	%edx, %eax
	shrl	$31, %eax
	addl	%edx, %eax
	sarl	%eax
	movl	%eax, 188(%r15)
	jmp	.L39
	.p2align 4,,10
	.p2align 3
.L84:
	movq	-456(%rbp), %rdx
	leaq	248(%r15), %rdi
.LEHB36:
	.cfi_escape 0x2e,0
	call	_ZNSt6vectorI6buttonSaIS0_EE17_M_realloc_insertIJRKS0_EEEvN9__gnu_cxx17__normal_iteratorIPS0_S2_EEDpOT_
	jmp	.L85
	.p2align 4,,10
	.p2align 3
.L87:
	movq	-456(%rbp), %rdx
	leaq	200(%r15), %rdi
	call	_ZNSt6vectorI6buttonSaIS0_EE17_M_realloc_insertIJRKS0_EEEvN9__gnu_cxx17__normal_iteratorIPS0_S2_EEDpOT_
.LEHE36:
	jmp	.L85
.L132:
	movq	%rax, %rbx
	jmp	.L117
.L147:
	movq	%rax, %rbx
	jmp	.L116
.L150:
	movq	%rax, %rbx
	jmp	.L105
.L149:
	movq	%rax, %rbx
	jmp	.L116
.L152:
	movq	%rax, %rbx
	jmp	.L103
.L151:
	movq	%rax, %rbx
	jmp	.L116
.L129:
	movq	%rax, %rbx
	jmp	.L116
.L127:
	movq	%rax, %rbx
	jmp	.L113
.L126:
	movq	%rax, %rbx
	jmp	.L120
.L146:
	movq	%rax, %rbx
	jmp	.L109
.L145:
	movq	%rax, %rbx
	jmp	.L116
.L133:
	movq	%rax, %rbx
	jmp	.L120
.L148:
	movq	%rax, %rbx
	jmp	.L107
.L130:
	movq	%rax, %rbx
	jmp	.L116
.L134:
	movq	%rax, %rbx
	jmp	.L119
.L131:
	movq	%rax, %rbx
	jmp	.L120
.L125:
	movq	%rax, %rbx
	jmp	.L112
.L128:
	movq	%rax, %rbx
	jmp	.L74
.L135:
	movq	%rax, %rbx
	jmp	.L83
.L136:
	movq	%rax, %rbx
	jmp	.L83
.L137:
	movq	%rax, %rbx
	jmp	.L83
.L138:
	movq	%rax, %rbx
	jmp	.L83
.L139:
	movq	%rax, %rbx
	jmp	.L83
.L140:
	movq	%rax, %rbx
	jmp	.L83
.L141:
	movq	%rax, %rbx
	jmp	.L83
.L142:
	movq	%rax, %rbx
	jmp	.L83
.L143:
	movq	%rax, %rbx
	jmp	.L83
.L144:
	movq	%rax, %rbx
	jmp	.L83
	.globl	__gxx_personality_v0
	.section	.gcc_except_table,"a",@progbits
.LLSDA5223:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSE5223-.LLSDACSB5223
.LLSDACSB5223:
	.uleb128 .LEHB0-.LFB5223
	.uleb128 .LEHE0-.LEHB0
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB1-.LFB5223
	.uleb128 .LEHE1-.LEHB1
	.uleb128 .L128-.LFB5223
	.uleb128 0
	.uleb128 .LEHB2-.LFB5223
	.uleb128 .LEHE2-.LEHB2
	.uleb128 .L126-.LFB5223
	.uleb128 0
	.uleb128 .LEHB3-.LFB5223
	.uleb128 .LEHE3-.LEHB3
	.uleb128 .L127-.LFB5223
	.uleb128 0
	.uleb128 .LEHB4-.LFB5223
	.uleb128 .LEHE4-.LEHB4
	.uleb128 .L129-.LFB5223
	.uleb128 0
	.uleb128 .LEHB5-.LFB5223
	.uleb128 .LEHE5-.LEHB5
	.uleb128 .L130-.LFB5223
	.uleb128 0
	.uleb128 .LEHB6-.LFB5223
	.uleb128 .LEHE6-.LEHB6
	.uleb128 .L128-.LFB5223
	.uleb128 0
	.uleb128 .LEHB7-.LFB5223
	.uleb128 .LEHE7-.LEHB7
	.uleb128 .L133-.LFB5223
	.uleb128 0
	.uleb128 .LEHB8-.LFB5223
	.uleb128 .LEHE8-.LEHB8
	.uleb128 .L134-.LFB5223
	.uleb128 0
	.uleb128 .LEHB9-.LFB5223
	.uleb128 .LEHE9-.LEHB9
	.uleb128 .L128-.LFB5223
	.uleb128 0
	.uleb128 .LEHB10-.LFB5223
	.uleb128 .LEHE10-.LEHB10
	.uleb128 .L151-.LFB5223
	.uleb128 0
	.uleb128 .LEHB11-.LFB5223
	.uleb128 .LEHE11-.LEHB11
	.uleb128 .L152-.LFB5223
	.uleb128 0
	.uleb128 .LEHB12-.LFB5223
	.uleb128 .LEHE12-.LEHB12
	.uleb128 .L128-.LFB5223
	.uleb128 0
	.uleb128 .LEHB13-.LFB5223
	.uleb128 .LEHE13-.LEHB13
	.uleb128 .L149-.LFB5223
	.uleb128 0
	.uleb128 .LEHB14-.LFB5223
	.uleb128 .LEHE14-.LEHB14
	.uleb128 .L150-.LFB5223
	.uleb128 0
	.uleb128 .LEHB15-.LFB5223
	.uleb128 .LEHE15-.LEHB15
	.uleb128 .L128-.LFB5223
	.uleb128 0
	.uleb128 .LEHB16-.LFB5223
	.uleb128 .LEHE16-.LEHB16
	.uleb128 .L147-.LFB5223
	.uleb128 0
	.uleb128 .LEHB17-.LFB5223
	.uleb128 .LEHE17-.LEHB17
	.uleb128 .L148-.LFB5223
	.uleb128 0
	.uleb128 .LEHB18-.LFB5223
	.uleb128 .LEHE18-.LEHB18
	.uleb128 .L128-.LFB5223
	.uleb128 0
	.uleb128 .LEHB19-.LFB5223
	.uleb128 .LEHE19-.LEHB19
	.uleb128 .L145-.LFB5223
	.uleb128 0
	.uleb128 .LEHB20-.LFB5223
	.uleb128 .LEHE20-.LEHB20
	.uleb128 .L146-.LFB5223
	.uleb128 0
	.uleb128 .LEHB21-.LFB5223
	.uleb128 .LEHE21-.LEHB21
	.uleb128 .L128-.LFB5223
	.uleb128 0
	.uleb128 .LEHB22-.LFB5223
	.uleb128 .LEHE22-.LEHB22
	.uleb128 .L131-.LFB5223
	.uleb128 0
	.uleb128 .LEHB23-.LFB5223
	.uleb128 .LEHE23-.LEHB23
	.uleb128 .L132-.LFB5223
	.uleb128 0
	.uleb128 .LEHB24-.LFB5223
	.uleb128 .LEHE24-.LEHB24
	.uleb128 .L144-.LFB5223
	.uleb128 0
	.uleb128 .LEHB25-.LFB5223
	.uleb128 .LEHE25-.LEHB25
	.uleb128 .L143-.LFB5223
	.uleb128 0
	.uleb128 .LEHB26-.LFB5223
	.uleb128 .LEHE26-.LEHB26
	.uleb128 .L142-.LFB5223
	.uleb128 0
	.uleb128 .LEHB27-.LFB5223
	.uleb128 .LEHE27-.LEHB27
	.uleb128 .L141-.LFB5223
	.uleb128 0
	.uleb128 .LEHB28-.LFB5223
	.uleb128 .LEHE28-.LEHB28
	.uleb128 .L140-.LFB5223
	.uleb128 0
	.uleb128 .LEHB29-.LFB5223
	.uleb128 .LEHE29-.LEHB29
	.uleb128 .L139-.LFB5223
	.uleb128 0
	.uleb128 .LEHB30-.LFB5223
	.uleb128 .LEHE30-.LEHB30
	.uleb128 .L138-.LFB5223
	.uleb128 0
	.uleb128 .LEHB31-.LFB5223
	.uleb128 .LEHE31-.LEHB31
	.uleb128 .L137-.LFB5223
	.uleb128 0
	.uleb128 .LEHB32-.LFB5223
	.uleb128 .LEHE32-.LEHB32
	.uleb128 .L136-.LFB5223
	.uleb128 0
	.uleb128 .LEHB33-.LFB5223
	.uleb128 .LEHE33-.LEHB33
	.uleb128 .L135-.LFB5223
	.uleb128 0
	.uleb128 .LEHB34-.LFB5223
	.uleb128 .LEHE34-.LEHB34
	.uleb128 0
	.uleb128 0
	.uleb128 .LEHB35-.LFB5223
	.uleb128 .LEHE35-.LEHB35
	.uleb128 .L125-.LFB5223
	.uleb128 0
	.uleb128 .LEHB36-.LFB5223
	.uleb128 .LEHE36-.LEHB36
	.uleb128 .L128-.LFB5223
	.uleb128 0
.LLSDACSE5223:
	.text
	.cfi_endproc
	.section	.text.unlikely
	.cfi_startproc
	.cfi_personality 0x9b,DW.ref.__gxx_personality_v0
	.cfi_lsda 0x1b,.LLSDAC5223
	.type	_ZN8halvoria9loadLevelEv.cold, @function
_ZN8halvoria9loadLevelEv.cold:
.LFSB5223:
.L117:
	.cfi_def_cfa 6, 16
	.cfi_offset 3, -56
	.cfi_offset 6, -16
	.cfi_offset 12, -48
	.cfi_offset 13, -40
	.cfi_offset 14, -32
	.cfi_offset 15, -24
	movq	-480(%rbp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L120:
	movq	%r14, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L74:
	leaq	16+_ZTV13TiXmlDocument(%rip), %rax
	movq	-112(%rbp), %rdi
	movq	%rax, -224(%rbp)
	leaq	-96(%rbp), %rax
	cmpq	%rax, %rdi
	je	.L121
	movq	-96(%rbp), %rax
	leaq	1(%rax), %rsi
	call	_ZdlPvm@PLT
.L121:
	movq	-464(%rbp), %rdi
	call	_ZN9TiXmlNodeD2Ev@PLT
	movq	%rbx, %rdi
.LEHB37:
	call	_Unwind_Resume@PLT
.L103:
	movq	%r14, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
.L116:
	movq	-456(%rbp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	jmp	.L74
.L105:
	movq	%r14, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	jmp	.L116
.L109:
	movq	%r14, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	jmp	.L116
.L113:
	movq	-456(%rbp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	jmp	.L120
.L107:
	movq	%r14, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	jmp	.L116
.L119:
	movq	-456(%rbp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	jmp	.L120
.L112:
	movq	-464(%rbp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%rbx, %rdi
	call	_Unwind_Resume@PLT
.LEHE37:
.L83:
	movq	-480(%rbp), %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	movq	%r14, %rdi
	call	_ZNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEE10_M_disposeEv@PLT
	jmp	.L74
	.cfi_endproc
.LFE5223:
	.section	.gcc_except_table
.LLSDAC5223:
	.byte	0xff
	.byte	0xff
	.byte	0x1
	.uleb128 .LLSDACSEC5223-.LLSDACSBC5223
.LLSDACSBC5223:
	.uleb128 .LEHB37-.LCOLDB23
	.uleb128 .LEHE37-.LEHB37
	.uleb128 0
	.uleb128 0
.LLSDACSEC5223:
	.section	.text.unlikely
	.text
	.size	_ZN8halvoria9loadLevelEv, .-_ZN8halvoria9loadLevelEv
	.section	.text.unlikely
	.size	_ZN8halvoria9loadLevelEv.cold, .-_ZN8halvoria9loadLevelEv.cold
.LCOLDE23:
	.text
.LHOTE23:
	.section	.text.startup,"ax",@progbits
	.p2align 4
	.type	_GLOBAL__sub_I__ZN8halvoria9loadLevelEv, @function
_GLOBAL__sub_I__ZN8halvoria9loadLevelEv:
.LFB6098:
	.cfi_startproc
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	leaq	_ZStL8__ioinit(%rip), %rbx
	movq	%rbx, %rdi
	call	_ZNSt8ios_base4InitC1Ev@PLT
	movq	_ZNSt8ios_base4InitD1Ev@GOTPCREL(%rip), %rdi
	movq	%rbx, %rsi
	popq	%rbx
	.cfi_def_cfa_offset 8
	leaq	__dso_handle(%rip), %rdx
	jmp	__cxa_atexit@PLT
	.cfi_endproc
.LFE6098:
	.size	_GLOBAL__sub_I__ZN8halvoria9loadLevelEv, .-_GLOBAL__sub_I__ZN8halvoria9loadLevelEv
	.section	.init_array,"aw"
	.align 8
	.quad	_GLOBAL__sub_I__ZN8halvoria9loadLevelEv
	.section	.rodata
	.align 8
	.type	_ZZN12_GLOBAL__N_18fillToneERK8halvoriaR11XmlSettingsR6buttonE14pressRingSteps, @object
	.size	_ZZN12_GLOBAL__N_18fillToneERK8halvoriaR11XmlSettingsR6buttonE14pressRingSteps, 12
_ZZN12_GLOBAL__N_18fillToneERK8halvoriaR11XmlSettingsR6buttonE14pressRingSteps:
	.long	1036831949
	.long	1045220557
	.long	1053609165
	.local	_ZStL8__ioinit
	.comm	_ZStL8__ioinit,1,1
	.section	.rodata.cst8,"aM",@progbits,8
	.align 8
.LC1:
	.long	0
	.long	1073741824
	.align 8
.LC2:
	.long	301343152
	.long	1072763153
	.section	.rodata.cst4,"aM",@progbits,4
	.align 4
.LC3:
	.long	1109917696
	.section	.rodata.cst8
	.align 8
.LC4:
	.long	301343152
	.long	1073811729
	.section	.rodata.cst4
	.align 4
.LC5:
	.long	1118306304
	.align 4
.LC6:
	.long	1050253722
	.section	.rodata.cst2,"aM",@progbits,2
	.align 2
.LC10:
	.byte	120
	.byte	0
	.align 2
.LC12:
	.byte	121
	.byte	0
	.section	.rodata.cst8
	.align 8
.LC15:
	.long	255
	.long	255
	.align 8
.LC21:
	.long	858993459
	.long	1070805811
	.align 8
.LC22:
	.long	1374389535
	.long	1073028792
	.hidden	DW.ref.__gxx_personality_v0
	.weak	DW.ref.__gxx_personality_v0
	.section	.data.rel.local.DW.ref.__gxx_personality_v0,"awG",@progbits,DW.ref.__gxx_personality_v0,comdat
	.align 8
	.type	DW.ref.__gxx_personality_v0, @object
	.size	DW.ref.__gxx_personality_v0, 8
DW.ref.__gxx_personality_v0:
	.quad	__gxx_personality_v0
	.hidden	__dso_handle
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
